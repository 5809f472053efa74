/*
 * Shows a switch that turns the platform's location service on and off, two labels with the last
 * known position, and a text browser standing for the map. The labels are filled once at
 * construction and again on each positionChanged from the shared state; turnOn checks the switch,
 * whose toggled signal reaches the service through switchSensor.
 */
#include "SensorPanel.h"

#include "AppState.h"
#include "Devices.h"
#include "ListDelegates.h"
#include "NoteFiles.h"
#include "Platform.h"
#include "Texts.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace nuvo {

SensorPanel::SensorPanel(Platform& platform, AppState& state, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_state(state)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);

    auto* rowsBox = new QWidget(this);
    rowsBox->setObjectName(QStringLiteral("ListBox1"));
    // Rows of Latin captions: the caption at the left, the switch at the right.
    rowsBox->setLayoutDirection(Qt::LeftToRight);
    auto* rows = new QVBoxLayout(rowsBox);
    rows->setContentsMargins(0, 0, 0, 0);

    auto* connectRow = new QHBoxLayout;
    connectRow->addWidget(makeLabel(QStringLiteral("ListBoxItem1"), texts::connect, rowsBox), 1);
    m_sensorSwitch = new QCheckBox(rowsBox);
    m_sensorSwitch->setObjectName(QStringLiteral("swLocationSensorActive"));
    m_sensorSwitch->setAccessibleName(texts::connect);
    connectRow->addWidget(m_sensorSwitch);
    // toggled fires only on a change, so turnOn on a checked switch does not call switchSensor
    // again.
    connect(m_sensorSwitch, &QCheckBox::toggled, this, &SensorPanel::switchSensor);
    rows->addLayout(connectRow);

    m_latitude = makeLabel(QStringLiteral("lbLatitude"), texts::latitudeLabel, rowsBox);
    m_longitude = makeLabel(QStringLiteral("lbLongitude"), texts::longitudeLabel, rowsBox);
    rows->addWidget(m_latitude);
    rows->addWidget(m_longitude);
    column->addWidget(rowsBox);
    // A position known before the panel was built is shown at once.
    showPosition();
    connect(&m_state, &AppState::positionChanged, this, &SensorPanel::showPosition);

    auto* browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("WebBrowser1"));
    browser->setAccessibleName(texts::map);
    browser->setOpenExternalLinks(false);
    // Maps open in the user's browser; the tab says so instead of standing blank.
    addEmptyText(browser, QStringLiteral("WebBrowser1Text"), texts::mapInBrowser);
    column->addWidget(browser, 1);
}

void SensorPanel::turnOn()
{
    m_sensorSwitch->setChecked(true);
}

void SensorPanel::switchSensor(bool on)
{
    // Without a location service the switch still moves, but nothing is turned on.
    if (m_platform.location)
        m_platform.location->setActive(on);
}

void SensorPanel::showPosition()
{
    // With no position the labels keep their last text, at first the bare captions.
    if (!m_state.position())
        return;
    m_latitude->setText(texts::latitudeLabel + positionText(m_state.position()->latitude));
    m_longitude->setText(texts::longitudeLabel + positionText(m_state.position()->longitude));
}

} // namespace nuvo
