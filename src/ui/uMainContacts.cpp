// The main window's contact shortcuts, the store's web pages and the ledger file.
#include "uMain.h"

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

// Replaces the note area's text with its lines, then a blank line, then the signature built from
// the first profile edit. str2 keeps that signature for the SMS sent in Button23Click.
void TLocationForm::signNoteArea()
{
    str2 = messageSignature(TMSFMXEdit12->text());
    QStringList lines = noteLines();
    lines << QString() << str2;
    Memo1->setPlainText(lines.join(u'\n'));
}

void TLocationForm::Button44Click()
{
    m_phone.Sendcal(m_state.store.mobno);
}

void TLocationForm::Button47Click()
{
    // The note area is signed before WhatsApp opens; the web address itself does not depend on
    // what the note holds.
    signNoteArea();
    m_platform.urlOpener->open(whatsAppWebAddress());
}

void TLocationForm::Button45Click()
{
    // The SMS body is TMSFMXEdit2's text as it stands, sent to the current store's mobile.
    m_phone.SendSMS(m_state.store.mobno, TMSFMXEdit2->text());
}

void TLocationForm::Button8Click()
{
    run([this] {
        openWebAddress(*m_platform.urlOpener,
                       storeWebAddress(m_state.store, QStringLiteral("products.html")));
    });
}

void TLocationForm::Button43Click()
{
    run([this] {
        openWebAddress(*m_platform.urlOpener, QStringLiteral("https://") + m_state.store.lfacebk);
    });
}

void TLocationForm::Button57Click()
{
    run([this] {
        openWebAddress(*m_platform.urlOpener, QStringLiteral("https://") + m_state.store.lyutyp);
    });
}

void TLocationForm::Button46Click()
{
    run([this] {
        openWebAddress(*m_platform.urlOpener, QStringLiteral("https://") + m_state.store.websit);
    });
}

void TLocationForm::Button56Click()
{
    run([this] {
        // Both local price-list files are removed first. When a file is missing, remove only
        // returns false, so this also runs when neither file exists.
        QFile::remove(CurrentDir + QStringLiteral("prlist.html"));
        QFile::remove(CurrentDir + QStringLiteral("prlist.js"));
        openWebAddress(*m_platform.urlOpener, m_state.store.lprlist);
    });
}

void TLocationForm::Button23Click()
{
    Image2->hide();
    signNoteArea();
    // From now on every SMS to the company goes to the support number.
    CompanyLogin login = m_state.companyLogin;
    login.cmpmobl = supportNumber();
    m_state.setCompanyLogin(login);
    // Only the signature goes by SMS, to the support number just stored.
    m_phone.SendSMS(login.cmpmobl, str2);
}

void TLocationForm::Button26Click()
{
    Image2->hide();
    signNoteArea();
    m_platform.urlOpener->open(whatsAppWebAddress());
}

void TLocationForm::opngogl()
{
    Image2->hide();
    sensorOn();
}

void TLocationForm::openftp()
{
    run([this] { m_exchange.openftp(); });
}

void TLocationForm::puttoftp()
{
    run([this] { m_exchange.puttoftp(); });
}

} // namespace nuvo
