// The main window's contact shortcuts, the store's web pages and the ledger file.
#include "MainWindow.h"

#include "AppState.h"
#include "BuildConfig.h"
#include "Platform.h"
#include "Services.h"
#include "UrlOpener.h"
#include "WebAddress.h"
#include "Widgets.h"

#include <QFile>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>

namespace nuvo {

// Builds the signature from TMSFMXEdit12's text and keeps it in str2. It then rewrites Memo1 as
// the note's lines, an empty line and the signature, so the SMS and WhatsApp handlers that call it
// see the signed text.
void MainWindow::signNoteArea()
{
    str2 = messageSignature(TMSFMXEdit12->text());
    QStringList lines = noteLines();
    lines << QString() << str2;
    Memo1->setPlainText(lines.join(u'\n'));
}

void MainWindow::Button44Click()
{
    // Dials the current store's mobno through m_phone.
    m_phone.Sendcal(m_state.store.mobno);
}

void MainWindow::Button47Click()
{
    signNoteArea();
    // The note is signed first, so Memo1 already ends with the signature when the WhatsApp address
    // opens.
    m_platform.urlOpener->open(whatsAppWebAddress());
}

void MainWindow::Button45Click()
{
    m_phone.SendSMS(m_state.store.mobno, TMSFMXEdit2->text());
}

void MainWindow::Button8Click()
{
    run([this] {
        openWebAddress(*m_platform.urlOpener,
                       storeWebAddress(m_state.store, QStringLiteral("products.html")));
    });
}

void MainWindow::Button43Click()
{
    run([this] {
        openWebAddress(*m_platform.urlOpener, QStringLiteral("https://") + m_state.store.lfacebk);
    });
}

void MainWindow::Button57Click()
{
    run([this] {
        openWebAddress(*m_platform.urlOpener, QStringLiteral("https://") + m_state.store.lyutyp);
    });
}

void MainWindow::Button46Click()
{
    run([this] {
        openWebAddress(*m_platform.urlOpener, QStringLiteral("https://") + m_state.store.websit);
    });
}

void MainWindow::Button56Click()
{
    run([this] {
        // Any local prlist.html and prlist.js under CurrentDir are deleted before lprlist opens.
        QFile::remove(CurrentDir + QStringLiteral("prlist.html"));
        QFile::remove(CurrentDir + QStringLiteral("prlist.js"));
        openWebAddress(*m_platform.urlOpener, m_state.store.lprlist);
    });
}

void MainWindow::Button23Click()
{
    Image2->hide();
    signNoteArea();
    // From now on every SMS to the company goes to the support number.
    CompanyLogin login = m_state.companyLogin;
    login.cmpmobl = supportNumber();
    m_state.setCompanyLogin(login);
    // The order of steps counts: signNoteArea has just set str2, and the SMS goes to the number
    // written into the login a line earlier.
    m_phone.SendSMS(login.cmpmobl, str2);
}

void MainWindow::Button26Click()
{
    Image2->hide();
    signNoteArea();
    m_platform.urlOpener->open(whatsAppWebAddress());
}

void MainWindow::opngogl()
{
    Image2->hide();
    sensorOn();
}

void MainWindow::openftp()
{
    // openftp and puttoftp hand the transfer to m_exchange inside run.
    run([this] { m_exchange.openftp(); });
}

void MainWindow::puttoftp()
{
    run([this] { m_exchange.puttoftp(); });
}

} // namespace nuvo
