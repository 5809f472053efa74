/*
 * Lays out three rows of picture, label and edit, the city row holding the city and address edits
 * side by side, and wires the edits to the shared state and the profile file. The name and mobile
 * edits stay in step with AppState both ways: typing sets the state, and customerChanged writes
 * back only text that differs. load fills the edits from the file, then reads the company login;
 * save writes the edits as they stand. Every row picture emits the same updateDirectoryRequested.
 */
#include "ProfilePanel.h"

#include "AppState.h"
#include "ProfileFile.h"
#include "Texts.h"
#include "Widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace nuvo {

ProfilePanel::ProfilePanel(AppState& state, ProfileFile& file, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_file(file)
{
    setObjectName(QStringLiteral("Panel11"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    const QSize rowPicture(22, 22);
    // The lambda captures by reference and is used only inside the constructor, so grid and
    // rowPicture outlive each call.
    auto addRow = [&](int r, const QString& pictureName, const QString& iconName,
                      const QString& labelName, const QString& caption) {
        auto* rowPictureButton =
            new PictureButton(pictureName, caption, picture(iconName), rowPicture, this);
        // All three pictures send the same signal, so which row was pressed is not told.
        connect(rowPictureButton, &QToolButton::clicked, this,
                &ProfilePanel::updateDirectoryRequested);
        // The picture repeats its row's label: a mouse may press it, the Tab key passes it.
        rowPictureButton->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(rowPictureButton, r, 0);
        grid->addWidget(makeLabel(labelName, caption, this), r, 1);
    };
    addRow(0, QStringLiteral("Image1"), QStringLiteral("city"), QStringLiteral("Label9"),
           texts::labelCity);
    addRow(1, QStringLiteral("Image12"), QStringLiteral("person"), QStringLiteral("Label6"),
           texts::labelName);
    addRow(2, QStringLiteral("Image23"), QStringLiteral("phone"), QStringLiteral("mLabel9"),
           texts::labelMobile);
    m_cityEdit = makeEdit(QStringLiteral("TMSFMXEdit15"), texts::labelCity, this);
    m_addressEdit = makeEdit(QStringLiteral("TMSFMXEdit16"), texts::placeholderAddress, this);
    m_nameEdit = makeEdit(QStringLiteral("TMSFMXEdit12"), texts::labelName, this);
    m_mobileEdit = makeEdit(QStringLiteral("TMSFMXEdit13"), texts::labelMobile, this);
    auto* cityRow = new QHBoxLayout;
    cityRow->addWidget(m_cityEdit);
    cityRow->addWidget(m_addressEdit);
    grid->addLayout(cityRow, 0, 2);
    grid->addWidget(m_nameEdit, 1, 2);
    grid->addWidget(m_mobileEdit, 2, 2);
    // Only the edit column stretches: the edits take added width while pictures and labels keep
    // theirs.
    grid->setColumnStretch(2, 1);

    // Entering an edit that shows its placeholder, exactly, empties it for typing.
    const std::pair<EnterLineEdit*, QString> placeholders[] = {
        {m_nameEdit, texts::placeholderName},
        {m_mobileEdit, texts::placeholderMobile},
        {m_cityEdit, texts::placeholderCity},
        {m_addressEdit, texts::placeholderAddress},
    };
    for (const auto& [edit, placeholder] : placeholders) {
        // The edit must show its placeholder exactly: placeholder text with one extra letter typed
        // is kept.
        connect(edit, &EnterLineEdit::entered, this, [edit, placeholder] {
            if (edit->text() == placeholder)
                edit->clear();
        });
    }

    // The name and mobile edits are shared with the other windows.
    connect(m_nameEdit, &QLineEdit::textChanged, &m_state, &AppState::setCustomerName);
    connect(m_mobileEdit, &QLineEdit::textChanged, &m_state, &AppState::setCustomerMobile);
    connect(&m_state, &AppState::customerChanged, this, [this] {
        // Only differing text is written, so the textChanged that a write causes comes back here
        // with equal text and the round trip stops.
        if (m_nameEdit->text() != m_state.customerName())
            m_nameEdit->setText(m_state.customerName());
        if (m_mobileEdit->text() != m_state.customerMobile())
            m_mobileEdit->setText(m_state.customerMobile());
    });
}

Profile ProfilePanel::profile() const
{
    // The braces fill Profile in its member order, name, mobile, city, address.
    return {m_nameEdit->text(), m_mobileEdit->text(), m_cityEdit->text(), m_addressEdit->text()};
}

void ProfilePanel::load()
{
    const Profile loaded = withPlaceholders(m_file.load());
    // These two setText calls also reach AppState through the textChanged connections.
    m_nameEdit->setText(loaded.name);
    m_mobileEdit->setText(loaded.mobile);
    m_cityEdit->setText(loaded.city);
    m_addressEdit->setText(loaded.address);
    // The state's current login is passed to loadCompanyLogin, and its result replaces it.
    m_state.setCompanyLogin(m_file.loadCompanyLogin(m_state.companyLogin()));
}

void ProfilePanel::save(ProfileLines which) const
{
    // profile() is saved as shown, so placeholder text still in an edit is written too.
    m_file.save(profile(), which);
}

void ProfilePanel::focusMobile()
{
    // A folded profile is unfolded: the field asked for must be there to type into.
    show();
    m_mobileEdit->setFocus(Qt::OtherFocusReason);
}

void ProfilePanel::toggle()
{
    // isHidden reads the panel's own flag, so it toggles even while a parent is hidden.
    setVisible(isHidden());
}

} // namespace nuvo
