#pragma once

#include "Profile.h"

#include <QWidget>

namespace nuvo {

class AppState;
class EnterLineEdit;
class ProfileFile;

// The customer's profile fields: city, address, name and mobile number. The name
// and mobile edits are shared state; the pictures beside the fields update the
// directory, as its button does.
class ProfilePanel : public QWidget {
    Q_OBJECT
public:
    ProfilePanel(AppState& state, ProfileFile& file, QWidget* parent = nullptr);

    // The profile as the four edits hold it, placeholders included.
    Profile profile() const;
    // Fills the edits from the profile file, placeholders for what it lacks, and
    // reads the company login record.
    void load();
    void save(ProfileLines which) const;
    void focusMobile();

public Q_SLOTS:
    void toggle();

Q_SIGNALS:
    void updateDirectoryRequested();

private:
    AppState& m_state;
    ProfileFile& m_file;
    EnterLineEdit* m_nameEdit = nullptr;
    EnterLineEdit* m_mobileEdit = nullptr;
    EnterLineEdit* m_cityEdit = nullptr;
    EnterLineEdit* m_addressEdit = nullptr;
};

} // namespace nuvo
