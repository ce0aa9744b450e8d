// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of spell checking what a window shows: the words of a 100-line screen of hand-written
// HTML found and checked with the installed en_US dictionary, the first time (every word new
// to the speller) and when painted again; reading the dictionary; suggestions for one word.
// Run: ./dev bench
#include "benchutil.h"
#include "core/spell/speller.h"
#include "core/spell/spellwords.h"

#include <QCoreApplication>

using bench::reportMedian;

namespace {

// Lines of the kinds a page holds, repeated to fill a screen.
const char *const ScreenLines[] = {
    "<!DOCTYPE html>",
    "<html lang=\"en\">",
    "<head>",
    "  <meta charset=\"utf-8\">",
    "  <title>Walking the coast path in early spring</title>",
    "  <link rel=\"stylesheet\" href=\"css/site.css\">",
    "  <style>body { font-family: Georgia, serif; } /* the body text */</style>",
    "</head>",
    "<body>",
    "  <!-- The header is the same on every page: keep it in step -->",
    "  <nav class=\"top\"><a href=\"index.html\">Home</a> | <a href=\"walks.html\">Walks</a></nav>",
    "  <h1 id=\"start\">From the harbour to the lighthouse</h1>",
    "  <p>The path leaves the harbour by the old lime kilns and climbs steeply through gorse",
    "  and bracken to the headland, where the views open out across the bay &mdash; on a clear",
    "  day you can see the islands. Allow three hours; the going is rough in places and the",
    "  last mile can be muddy after rain. Don&rsquo;t forget water: there is no caf&eacute;.</p>",
    "  <img src=\"img/headland.jpg\" alt=\"The headland seen from the beach at low tide\""
    " width=\"640\" height=\"480\">",
    "  <p class=\"note\">Dogs should be kept on a lead near the sheep, see the"
    " <a href=\"https://example.org/countryside-code\" title=\"The countryside "
    "code\">code</a>.</p>",
    "  <ul>",
    "    <li>Distance: 7.5 miles (12 km)</li>",
    "    <li>Start: the harbour car park, grid reference SW 123 456</li>",
    "  </ul>",
    "  <input type=\"search\" name=\"q\" placeholder=\"Search the walks\">",
    "  <script>document.querySelector('#start').scrollIntoView(); // jump to the top</script>",
    "</body>",
};

// Cycles through ScreenLines in order until 100 lines are taken; the inner check stops partway
// through a pass, so the result is exactly 100 lines whatever the table's length (its 25 entries
// give four full passes).
QStringList screen() {
    QStringList lines;
    while (lines.size() < 100)
        for (const char *line : ScreenLines)
            if (lines.size() < 100)
                lines << QString::fromUtf8(line);
    return lines;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList lines = screen();
    // states[i] is the lexer state before line i, each line lexed from the state the one above
    // left, starting at PageStart. This is computed once, outside every timing, so spellWords sees
    // each line in context as a window would.
    QList<LexState> states;
    LexState state = PageStart;
    for (const QString &line : lines) {
        states << state;
        state = lexLine(line, state);
    }

    int words = 0;
    const auto findWords = [&] {
        words = 0;
        // Tells spellWords whether the line above ended inside a checked attribute, so a value
        // that runs on to the next line is still found; it resets at the top of every run.
        bool carried = false;
        for (int i = 0; i < lines.size(); ++i) {
            const SpellLine found = spellWords(lines[i], states[i], carried);
            words += int(found.words.size());
            carried = found.endsInCheckedAttribute;
        }
    };
    // Nothing to prepare between runs, so only finding the words is timed; words keeps the count
    // from the last of the 21 runs.
    reportMedian(
        "find the words of a 100-line screen", 21, [] {}, findWords, "under 1 ms");
    std::printf("(%d words)\n", words);

    const QList<Dictionary> installed = installedDictionaries();
    const auto english = std::find_if(installed.begin(), installed.end(),
                                      [](const Dictionary &d) { return d.code == u"en_US"; });
    // A missing dictionary is not a failure: the word-finding figure above still stands, and the
    // run ends with a note.
    if (english == installed.end()) {
        std::printf("no en_US dictionary: install hunspell-en-us\n");
        return 0;
    }
    std::unique_ptr<Speller> speller;
    // The speller from the last of the five opens is kept for the checks below.
    reportMedian(
        "read the en_US dictionary", 5, [] {}, [&] { speller = Speller::open(*english); },
        "off the UI thread");
    // Speller::open can leave the pointer empty, and everything after dereferences it.
    if (!speller) {
        std::printf("the en_US dictionary cannot be read\n");
        return 1;
    }
    int misspelt = 0;
    const auto checkScreen = [&] {
        misspelt = 0;
        bool carried = false;
        for (int i = 0; i < lines.size(); ++i) {
            const SpellLine found = spellWords(lines[i], states[i], carried);
            for (const SpellWord &word : found.words)
                misspelt += !speller->isCorrect(word.text);
            carried = found.endsInCheckedAttribute;
        }
    };
    // Before each run, outside the timing, a new speller is opened from the same dictionary, so
    // every word reaches a speller that has not seen it.
    reportMedian(
        "check a 100-line screen, every word new", 5,
        [&] { speller = Speller::open(speller->dictionary()); }, checkScreen, "under 16 ms");
    // No reopening here, so these runs check words the speller has already been asked about.
    reportMedian(
        "check a 100-line screen again", 21, [] {}, checkScreen, "under 16 ms");
    // The count comes from the last run; every run counts the same words, so each gives the same
    // number.
    std::printf("(%d marked)\n", misspelt);
    // The suggestions are thrown away; only the time of asking is measured.
    reportMedian(
        "five suggestions for \"recieve\"", 5, [] {}, [&] { speller->suggestions(u"recieve"); },
        "under 100 ms");
    reportMedian(
        "five suggestions for \"accomodations\"", 5, [] {},
        [&] { speller->suggestions(u"accomodations"); }, "under 100 ms");
    return 0;
}
