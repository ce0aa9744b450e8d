// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real main window with the user scripted, fresh settings and a temporary folder for
// page files: what the tests of the whole window start from.
#include "app/frmmain.h"
#include "app/startup.h"
#include "fixturebase.h"

class MainWindowFixture : public FixtureBase {
protected:
    frmMain *start() {
        m_quickStartFollowsNew = true;
        m_window = Main(*m_context);
        m_window->setAttribute(Qt::WA_DeleteOnClose, false); // the test deletes it
        return m_window;
    }
    void startUp() {
        prepare();
        start();
    }
    void tearDown() {
        delete m_window;
        m_window = nullptr;
        finish();
    }

    QWidget *root() const override { return m_window; }
    Documents &documents() const override { return m_window->documents(); }

    frmMain *m_window = nullptr;
};
