#include "support/sample_drop_down.h"

#include <mutex>

namespace kelvo {

void SampleRow::SetUISelectionState(bool selected) {
  if (m_toggle) m_toggle->Set(selected, false);
}

void SampleRow::DoSetupContent() {
  ++m_fills;
  const QString name = m_option ? m_option->name : QString();
  m_label->SetText(name);
  if (m_toggle) m_toggle->SetText(name);
  if (m_picture) {
    m_picture->SetSource(m_option ? m_option->picture : QString());
    m_picture->setVisible(!m_picture->IsEmpty());
  }
}

void SampleRow::DoClear() { m_label->SetText({}); }

void SampleRow::componentComplete() {
  AbstractItem::componentComplete();
  if (m_toggle) connect(m_toggle, &Button::Clicked, this, [this] { FireSelectedAction(true); });
}

void RegisterSampleDropDown() {
  static std::once_flag once;
  std::call_once(once, [] {
    qmlRegisterType<SampleRow>("Kelvo.Samples", 1, 0, "SampleRowBase");
    qmlRegisterType<SampleDropDown>("Kelvo.Samples", 1, 0, "SampleDropDownBase");
  });
}

QString SampleDropDownQml(const QString& settings) {
  return R"(
import Kelvo.Samples
SampleDropDownBase {
    id: dropDown

    implicitWidth: 5 * Theme.touchSize
    implicitHeight: Theme.controlHeight
    Layout.fillWidth: true
    captionParent: slot
    listTemplate: Component { DropDownList {} }
    captionTemplate: Component {
        SampleRowBase {
            label: name
            picture: face

            RowLayout {
                anchors.fill: parent
                spacing: Theme.spaceSmall

                Picture { id: face; Layout.preferredWidth: Theme.iconSize + Theme.spaceSmall; Layout.preferredHeight: Layout.preferredWidth; radius: width / 2 }
                Label { id: name; Layout.fillWidth: true; bold: true }
            }
        }
    }
    itemTemplate: Component {
        SampleRowBase {
            width: parent ? parent.width : 0
            implicitHeight: Theme.rowHeight
            toggle: row
            label: name
            picture: face

            ToggleBase {
                id: row

                anchors.fill: parent
                flipsOnTap: false

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: Theme.spaceTiny
                    radius: Theme.radiusSmall
                    color: row.pressed ? Theme.tintPressed : row.isOn || row.activeFocus ? Theme.tint : Theme.clear
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.space
                    anchors.rightMargin: Theme.space
                    spacing: Theme.spaceSmall

                    Picture { id: face; Layout.preferredWidth: Theme.iconSize + Theme.spaceSmall; Layout.preferredHeight: Layout.preferredWidth; radius: width / 2 }
                    Label { id: name; Layout.fillWidth: true; bold: row.isOn }
                    Icon { visible: row.isOn; text: "check" }
                }
            }
        }
    }

    DropDownFrame {
        control: dropDown

        Item { id: slot; Layout.fillWidth: true; Layout.fillHeight: true }
    }
)" + settings +
         "\n}\n";
}

}  // namespace kelvo
