#pragma once

#include "AppearanceTarget.h"
#include "BitmapLogic.h"
#include "Prompt.h"
#include "PropertyPage.h"

#include <functional>
#include <optional>
#include <string>

class CGreySwatchGrid;
class QLabel;
class QPushButton;
class QRadioButton;

// The bitmap page of a button (released and pressed picture) or of a panel (its one
// picture): previews of the pictures in the remote's greys, "Load..." and "Remove" per
// picture, and the transparent colour ("Default" draws the picture opaque, "Custom..." one
// of the greys, for a panel also the picture's upper-left pixel). A loaded picture is shown
// before it is applied. Each change is CBitmapLogic's; after it refreshRequested asks the
// sheet to refresh the bitmap pages. A picture dragged from the gallery may be dropped on a
// picture's box.
class CPropPgeBitmap : public CPropertyPage {
    Q_OBJECT
public:
    using Kind = CAppearanceTarget::Kind;
    using State = CBitmapLogic::State;
    // Asks for the file to load; nothing when the user cancels. By default the prompt's file
    // dialog.
    using Chooser = std::function<std::optional<std::string>(const CPrompt::FileDialog&)>;
    // Shows the picture about to be applied: true to apply it. By default a preview dialog.
    using Confirm = std::function<bool(const QImage& picture, const std::string& path)>;

    CPropPgeBitmap(Kind kind, CPrompt& prompt, CRegistry* registry, QWidget* parent = nullptr);

    void ShowTarget(const CPropertyTarget& target) override;
    void UpdatePage() override;

    void SetChooser(Chooser chooser) { m_chooser = std::move(chooser); }
    void SetConfirm(Confirm confirm) { m_confirm = std::move(confirm); }
    CBitmapLogic& Logic() { return m_logic; }

    // The dialog of "Load...".
    CPrompt::FileDialog LoadDialog() const;
    // A gallery picture dropped on a picture's box: applied at once, as a loaded one would be.
    // True when the widget changed.
    bool DropPicture(State state, const std::string& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Slot {
        QLabel* preview = nullptr;
        QLabel* size = nullptr;
        QPushButton* load = nullptr;
        QPushButton* remove = nullptr;
    };

    QWidget* AddSlot(State state, const QString& title, const QString& suffix);
    QWidget* AddTransparency();
    void ShowSlot(State state);
    void Load(State state);
    // Applies the picture of the file; answers whether the widget changed.
    bool ApplyFile(State state, const std::string& path, bool confirm);
    void Remove(State state);
    void ChooseTransparent(int index);
    bool ShowPreviewDialog(const QImage& picture, const std::string& path);
    void Changed(bool changed);

    Kind m_kind;
    CBitmapLogic m_logic;
    Chooser m_chooser;
    Confirm m_confirm;
    Slot m_slots[2];
    QRadioButton* m_default = nullptr;
    QRadioButton* m_custom = nullptr;
    CGreySwatchGrid* m_swatches = nullptr;
    QPushButton* m_upperLeft = nullptr;
};
