// The creation page's ways to a new tab: opening files, dropping them, the blank image and
// pasting. Files are read on a thread of the page, one after the other, and a tab whose
// picture is still being read shows a stand-in and can be closed.
#include "app/create_page.h"
#include "win/imaging/bitmap_operations.h"
#include "win/imaging/clipboard.h"
#include "win/imaging/image_files.h"
#include "win/system/prompts.h"

namespace tessera::app {

using enum CreateCommand;

namespace {

constexpr int kBlankImageSize = 300;

}  // namespace

TApp_TOOLWallpaperChild& TApp_TOOLWallpaperCreate::AddImagePage(int tab) {
    auto page = std::make_unique<TApp_TOOLWallpaperChild>(Owner() ? Owner() : this,
                                                          static_cast<ImagePageHost&>(*this));
    if (!page->Create(tabs_.Sheet(tab).Handle()))
        throw std::runtime_error("an image page cannot be created");
    page->SetSource(PictureSource::Pixels());
    page->SetPopupMenus(*sourceMenu_, *monitorMenu_);
    TApp_TOOLWallpaperChild& created = *page;
    tabs_.SetPage(tab, std::move(page));
    return created;
}

TApp_TOOLWallpaperChild* TApp_TOOLWallpaperCreate::CreateImagePage(int tab, win::Bitmap bitmap) {
    if (bitmap.Empty()) {
        tabs_.Remove(tab);
        return nullptr;
    }
    TApp_TOOLWallpaperChild& page = AddImagePage(tab);
    page.SetSourceImage(std::move(bitmap));
    page.SourceImageChanged();
    layout_->ComboBox_SelStyleSelect();
    return &page;
}

void TApp_TOOLWallpaperCreate::OpenBlankPage(int tab) {
    win::Bitmap image;
    win::SetBitmapSize(image, kBlankImageSize, kBlankImageSize);
    win::FillBitmap(image, kDesktopBackgroundRef, false);
    TApp_TOOLWallpaperChild* page = CreateImagePage(tab, std::move(image));
    if (!page) return;
    page->SetSourceFileName(kBlankImageName);
    page->SetSource(PictureSource::Blank(win::ResolveColor(kDesktopBackgroundRef),
                                         {kBlankImageSize, kBlankImageSize}));
}

void TApp_TOOLWallpaperCreate::OpenImageFiles(const std::vector<std::wstring>& names) {
    waitingFiles_.insert(waitingFiles_.end(), names.begin(), names.end());
    OpenNextFile();
}

// A file gets its tab as its reading starts, so that the tabs are named in the order of
// the files and a file that cannot be read frees its tab before the next takes a name.
void TApp_TOOLWallpaperCreate::OpenNextFile() {
    while (!reader_.Running() && !waitingFiles_.empty()) {
        const std::wstring name = std::move(waitingFiles_.front());
        waitingFiles_.pop_front();
        if (name == kBlankImageName) {
            OpenBlankPage(NewImageTab());
        } else if (!name.empty()) {
            ReadReducedPicture(name);
        }
    }
    UpdateTabActions();
}

void TApp_TOOLWallpaperCreate::ReadReducedPicture(const std::wstring& name) {
    TApp_TOOLWallpaperChild& page = AddImagePage(NewImageTab());
    page.SetSourceFileName(name);
    page.SetSource(PictureSource::File(name));
    page.BeginLoading({}, {});
    reading_ = &page;
    reader_.Start([name](ui::TaskContext&) { return app::ReadReducedPicture(name); },
                  [this, name](ui::TaskResult<std::optional<ReducedPicture>> result) {
                      if (!result.Failed() && result.Get()) {
                          ReducedPicture& reduced = *result.Get();
                          reading_->BeginLoading(std::move(reduced.pixels), reduced.fullSize);
                          layout_->Recompose(*reading_);
                      }
                      ReadWholePicture(name);
                  });
}

// A picture's transparent parts take the colour the colour list shows as it is read.
void TApp_TOOLWallpaperCreate::ReadWholePicture(const std::wstring& name) {
    reader_.Start(
        [name, background = layout_->Controls().ColorList().SelectedColor(),
         started = onReadStart](ui::TaskContext& context) {
            if (started) started(context.CancelFlag());
            return app::ReadWholePicture(name, background);
        },
        [this, name](ui::TaskResult<OpenedPicture> result) {
            WholePictureRead(name, std::move(result));
        });
}

// A picture too large for memory is told as one that cannot be read.
void TApp_TOOLWallpaperCreate::WholePictureRead(const std::wstring& name,
                                                ui::TaskResult<OpenedPicture> result) {
    TApp_TOOLWallpaperChild* page = std::exchange(reading_, nullptr);
    OpenedPicture picture;
    if (result.Failed()) {
        picture.read.status = win::LoadStatus::TooLarge;
    } else {
        picture = std::move(result).Get();
    }
    if (!picture.read) {
        win::ShowInfo(name + L"\r読み込めませんでした\r" + win::LoadFailureReason(picture.read));
        RemovePage(page);
    } else {
        page->SetSourceImage(std::move(picture.pixels), std::move(picture.reduced));
        page->SourceImageChanged();
        layout_->Recompose(*page);
    }
    OpenNextFile();
}

// A page whose picture is being read stops the reading; the next file follows.
void TApp_TOOLWallpaperCreate::RemovePage(const TApp_TOOLWallpaperChild* page) {
    for (int i = 0; i < tabs_.Count(); ++i) {
        if (tabs_.PageAt(i) != page) continue;
        if (page == reading_) {
            reader_.Stop();
            reading_ = nullptr;
        }
        tabs_.Remove(i);
        break;
    }
    MonitorImageComposed();  // commands that waited for the closed tab's image
    OpenNextFile();
}

// Every chosen file gets a tab of its own; the last one that loads stays active.
void TApp_TOOLWallpaperCreate::Action_FileOpenBmpExecute() {
    if (CreateDialogs::Choose(dialogs_.Dialog_Open)) {
        ResetLayoutControls();
        const TMyWStrings& files = dialogs_.Dialog_Open.Files();
        std::vector<std::wstring> names;
        for (int i = 0; i < files.Count(); ++i) names.push_back(files.Get(i));
        OpenImageFiles(names);
    }
    UpdateTabActions();
}

// The blank image is always in the desktop colour.
void TApp_TOOLWallpaperCreate::Action_FileNewBackgroundExecute() {
    ResetLayoutControls();
    OpenImageFiles({kBlankImageName});
}

void TApp_TOOLWallpaperCreate::Action_EditPasteExecute() {
    if (!IsClipboardFormatAvailable(CF_BITMAP)) return;
    win::Bitmap image;
    if (win::PasteBitmap(image)) {
        ResetLayoutControls();
        CreateImagePage(NewImageTab(), std::move(image));
    }
    UpdateTabActions();
}

void TApp_TOOLWallpaperCreate::OnDropFiles(const std::vector<std::wstring>& names) {
    ResetLayoutControls();
    OpenImageFiles(names);
}

}  // namespace tessera::app
