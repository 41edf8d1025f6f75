/*
 * Builds the bitmap page of a button (two picture slots) or of a panel (one slot) with a
 * transparent-colour group, and keeps every control in step with CBitmapLogic. Each user action
 * (load, drop, remove, choice of a grey) goes to the logic, then Changed repaints the page through
 * UpdatePage and asks for a bitmap refresh when the widget changed. Loading passes through two
 * replaceable steps, m_chooser for the file and m_confirm for the preview, while a drop skips the
 * preview. ShowTarget hands the logic a new document and widget, then repaints.
 */
#include "PropPgeBitmap.h"

#include "BitmapImport.h"
#include "BitmapPreview.h"
#include "CanvasBitmapDrop.h"
#include "CeBitmap.h"
#include "ColourLogic.h"
#include "DlgBitmapPreview.h"
#include "DocVorn.h"
#include "GreySwatchGrid.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Half the remote's screen inside a one-pixel frame.
const QSize PreviewBox(122, 162);

} // namespace

// The default chooser keeps a reference to prompt, so prompt must outlive the page.
CPropPgeBitmap::CPropPgeBitmap(Kind kind, CPrompt& prompt, CRegistry* registry, QWidget* parent)
    : CPropertyPage(parent), m_kind(kind), m_logic(prompt, registry),
      m_chooser(
          [&prompt](const CPrompt::FileDialog& dialog) { return prompt.AskOpenFile(dialog); }),
      m_confirm([this](const QImage& picture, const std::string& path) {
          return ShowPreviewDialog(picture, path);
      }) {
    auto* layout = new QVBoxLayout(this);
    auto* pictures = new QHBoxLayout;
    if (kind == Kind::Button) {
        pictures->addWidget(AddSlot(State::Released, tr("Released"), "Released"));
        pictures->addWidget(AddSlot(State::Pressed, tr("Pressed"), "Pressed"));
    } else {
        // With an empty suffix the panel's controls are named "groupBitmap", "labelPreview",
        // "buttonLoad" and so on; the panel's one picture uses the Released state.
        pictures->addWidget(AddSlot(State::Released, tr("Bitmap"), ""));
        pictures->addStretch();
    }
    layout->addLayout(pictures);
    layout->addWidget(AddTransparency());
    layout->addStretch();
    UpdatePage();
}

CPrompt::FileDialog CPropPgeBitmap::LoadDialog() const {
    CPrompt::FileDialog dialog;
    dialog.title = "Load Bitmap";
    dialog.filter = CBitmapImport::FileFilter;
    dialog.defaultExtension = CBitmapImport::DefaultExtension;
    dialog.startFolder = m_logic.LoadFolder();
    return dialog;
}

QWidget* CPropPgeBitmap::AddSlot(State state, const QString& title, const QString& suffix) {
    // The state indexes m_slots directly, so it must convert to 0 or 1.
    Slot& slot = m_slots[static_cast<int>(state)];
    auto* group = new QGroupBox(title, this);
    group->setObjectName("group" + (suffix.isEmpty() ? QString("Bitmap") : suffix));
    auto* column = new QVBoxLayout(group);
    slot.preview = new QLabel(group);
    slot.preview->setObjectName("labelPreview" + suffix);
    slot.preview->setFixedSize(PreviewBox);
    slot.size = new QLabel(group);
    slot.size->setObjectName("labelSize" + suffix);
    auto* buttons = new QHBoxLayout;
    slot.load = new QPushButton(tr("&Load..."), group);
    slot.load->setObjectName("buttonLoad" + suffix);
    slot.load->setToolTip(tr("Load a BMP or PNG picture of at most %1 x %2 pixels")
                              .arg(CBitmapImport::MaxWidth)
                              .arg(CBitmapImport::MaxHeight));
    slot.remove = new QPushButton(tr("Remove"), group);
    slot.remove->setObjectName("buttonRemove" + suffix);
    slot.remove->setToolTip(tr("Remove the picture; the size stays"));
    buttons->addWidget(slot.load);
    buttons->addWidget(slot.remove);
    column->addWidget(slot.preview, 0, Qt::AlignHCenter);
    column->addWidget(slot.size, 0, Qt::AlignHCenter);
    column->addLayout(buttons);
    group->setAcceptDrops(true);
    // The group carries its state, which eventFilter reads to tell a picture's box from other
    // watched objects and to know which picture a drop replaces.
    group->setProperty("bitmapState", static_cast<int>(state));
    group->installEventFilter(this);
    connect(slot.load, &QPushButton::clicked, this, [this, state] { Load(state); });
    connect(slot.remove, &QPushButton::clicked, this, [this, state] { Remove(state); });
    return group;
}

QWidget* CPropPgeBitmap::AddTransparency() {
    auto* group = new QGroupBox(tr("Transparent colour"), this);
    group->setObjectName("groupTransparency");
    auto* column = new QVBoxLayout(group);
    auto* choices = new QHBoxLayout;
    m_default = new QRadioButton(tr("Default"), group);
    m_default->setObjectName("radioTransparencyDefault");
    m_default->setToolTip(tr("No transparent colour: the picture is drawn opaque"));
    m_custom = new QRadioButton(tr("Custom..."), group);
    m_custom->setObjectName("radioTransparencyCustom");
    m_custom->setToolTip(tr("Pixels of the chosen grey leave the page unpainted"));
    choices->addWidget(m_default);
    choices->addWidget(m_custom);
    choices->addStretch();
    column->addLayout(choices);
    m_swatches = new CGreySwatchGrid("swatchTransparent", group);
    m_swatches->setObjectName("swatchTransparentes");
    column->addWidget(m_swatches);
    if (m_kind == Kind::Panel) {
        m_upperLeft = new QPushButton(tr("Use the &upper-left pixel"), group);
        m_upperLeft->setObjectName("buttonUpperLeft");
        m_upperLeft->setToolTip(tr("The grey of the picture's upper-left pixel is transparent"));
        column->addWidget(m_upperLeft, 0, Qt::AlignLeft);
        // UpdatePage disables this button while UpperLeftIndex is negative.
        connect(m_upperLeft, &QPushButton::clicked, this,
                [this] { ChooseTransparent(m_logic.UpperLeftIndex()); });
    }
    connect(m_default, &QRadioButton::clicked, this, [this] { ChooseTransparent(-1); });
    // "Custom..." on a picture without transparency restores the remembered grey; while a grey is
    // already chosen the click changes nothing.
    connect(m_custom, &QRadioButton::clicked, this, [this] {
        if (m_logic.TransparentIndex() < 0)
            ChooseTransparent(m_logic.RememberedIndex());
    });
    connect(m_swatches, &CGreySwatchGrid::chosen, this,
            [this](int index) { ChooseTransparent(index); });
    return group;
}

void CPropPgeBitmap::ShowTarget(const CPropertyTarget& target) {
    m_logic.SetTarget(target.document, CAppearanceTarget::WidgetOf(target, m_kind));
    UpdatePage();
}

void CPropPgeBitmap::UpdatePage() {
    ShowSlot(State::Released);
    if (m_kind == Kind::Button)
        ShowSlot(State::Pressed);
    const std::vector<ColorRef> palette = m_logic.Palette();
    std::vector<QString> names;
    for (std::size_t i = 0; i < palette.size(); ++i)
        names.push_back(
            QString::fromStdString(CColourLogic::SwatchName(static_cast<int>(i), palette[i])));
    m_swatches->SetColours(palette, names);
    // SetColours enables the grid whenever there are colours and, for unchanged colours, clears
    // the choice, so SetChoice and setEnabled must follow it. Example: with a target and no
    // transparent grey (-1) the grid ends disabled though it shows its colours.
    const int transparent = m_logic.TransparentIndex();
    m_swatches->SetChoice(transparent);
    m_swatches->setEnabled(m_logic.HasTarget() && transparent >= 0);
    // The blockers keep the programmatic checks from emitting the radio buttons' signals until
    // UpdatePage returns.
    const QSignalBlocker defaultBlocker(m_default);
    const QSignalBlocker customBlocker(m_custom);
    m_default->setChecked(transparent < 0);
    m_custom->setChecked(transparent >= 0);
    m_default->setEnabled(m_logic.HasTarget());
    m_custom->setEnabled(m_logic.HasTarget());
    if (m_upperLeft)
        m_upperLeft->setEnabled(m_logic.UpperLeftIndex() >= 0);
}

void CPropPgeBitmap::ShowSlot(State state) {
    const Slot& slot = m_slots[static_cast<int>(state)];
    const CCeBitmap* bitmap = m_logic.Bitmap(state);
    const QImage* image = bitmap ? bitmap->GetBitmap() : nullptr;
    const int transparent = m_logic.TransparentIndex();
    const std::vector<ColorRef> palette = m_logic.Palette();
    // The transparent grey's RGB goes to the preview renderer only when the index names a palette
    // entry; otherwise it gets nothing.
    std::optional<QRgb> see;
    if (transparent >= 0 && transparent < static_cast<int>(palette.size()))
        see = CGreySwatchGrid::ToQColor(palette[static_cast<std::size_t>(transparent)]).rgb();
    slot.preview->setPixmap(CBitmapPreview::Render(image ? *image : QImage(), PreviewBox, see));
    // Without a picture the size line reads "No bitmap" when there is a target and stays empty
    // when there is none; with one it reads, for example, "200 x 300 pixels, reduced" when the
    // picture does not fit the box at one to one.
    if (!image)
        slot.size->setText(m_logic.HasTarget() ? tr("No bitmap") : QString());
    else
        slot.size->setText(tr("%1 x %2 pixels%3")
                               .arg(image->width())
                               .arg(image->height())
                               .arg(CBitmapPreview::FitsAtOneToOne(*image, PreviewBox)
                                        ? QString()
                                        : tr(", reduced")));
    // Load needs a target; Remove needs a picture in this slot.
    slot.load->setEnabled(m_logic.HasTarget());
    slot.remove->setEnabled(image != nullptr);
}

void CPropPgeBitmap::Load(State state) {
    // The folder is remembered only when the chosen file's picture was applied and changed the
    // widget; a cancelled choice or a refused preview leaves it as it was.
    if (const std::optional<std::string> path = m_chooser(LoadDialog());
        path && ApplyFile(state, *path, true))
        m_logic.RememberLoadFolder(*path);
}

bool CPropPgeBitmap::ApplyFile(State state, const std::string& path, bool confirm) {
    const std::optional<QImage> picture = m_logic.Import(path);
    // An import failure or a refused preview ends here with nothing applied.
    if (!picture || (confirm && !m_confirm(*picture, path)))
        return false;
    // The size is taken before Apply so that a change of size is reported on its own, after
    // Changed has repainted the page.
    const CDimension size = m_logic.Size();
    const bool changed = m_logic.Apply(state, *picture);
    Changed(changed);
    if (m_logic.Size() != size)
        emit refreshRequested(CBitmapLogic::RefreshSize);
    return changed;
}

bool CPropPgeBitmap::DropPicture(State state, const std::string& path) {
    // Without a target nothing is imported; a drop never shows the preview.
    return m_logic.HasTarget() && ApplyFile(state, path, false);
}

bool CPropPgeBitmap::eventFilter(QObject* watched, QEvent* event) {
    const QVariant state = watched->property("bitmapState");
    const bool drag = event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove;
    // Objects without the bitmapState property, and events other than drag-enter, drag-move and
    // drop, go to the base filter.
    if (!state.isValid() || (!drag && event->type() != QEvent::Drop))
        return CPropertyPage::eventFilter(watched, event);
    auto* dropEvent = static_cast<QDropEvent*>(event);
    const std::optional<std::string> path = CCanvasBitmapDrop::PathOf(dropEvent->mimeData());
    // A drag that carries no picture path, or comes while there is no target, is refused but still
    // consumed here.
    if (!path || !m_logic.HasTarget()) {
        dropEvent->ignore();
        return true;
    }
    dropEvent->setDropAction(Qt::CopyAction);
    dropEvent->accept();
    // Enter and move only accept the drag; the picture is applied on the drop itself.
    if (!drag)
        DropPicture(static_cast<State>(state.toInt()), *path);
    return true;
}

void CPropPgeBitmap::Remove(State state) {
    Changed(m_logic.Remove(state));
}

void CPropPgeBitmap::ChooseTransparent(int index) {
    Changed(m_logic.SetTransparentIndex(index));
}

bool CPropPgeBitmap::ShowPreviewDialog(const QImage& picture, const std::string& path) {
    // The dialog gets only the file's name, without its folder.
    CDlgBitmapPreview dialog(picture, QFileInfo(QString::fromStdString(path)).fileName(), this);
    return dialog.exec() == QDialog::Accepted;
}

void CPropPgeBitmap::Changed(bool changed) {
    // The page is repainted even when nothing changed, so that a control the user clicked shows
    // the logic's state again.
    UpdatePage();
    if (changed)
        emit refreshRequested(CBitmapLogic::RefreshBitmaps);
}
