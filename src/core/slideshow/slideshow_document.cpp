/*
 * Builds the document by resetting it to the screen and background, then giving each monitor that
 * has a non-empty path that file under one shared set of parameters.
 */
#include "core/slideshow/slideshow_document.h"

namespace tessera {

WallpaperDocument SlideshowDocument(const SlideshowSettings& settings,
                                    const std::vector<std::wstring>& pictures,
                                    const TMyScreen& screen, const PhysicalDesk& desk) {
    WallpaperDocument document;
    document.Reset(screen, settings.background);
    const bool span = settings.monitors == MonitorMode::Span;
    WallpaperParams params{.Style = span ? DisplayStyle::Span : settings.style,
                           .BackgroundColor = settings.background,
                           .Position = settings.position,
                           .OutsideColor = settings.background};
    // The Span style needs the span mode; in every other mode it becomes Cover.
    if (!span && params.Style == DisplayStyle::Span) params.Style = DisplayStyle::Cover;
    if (span && settings.physical && desk.size() == pictures.size()) params.Physical = desk;
    // Pictures beyond the monitor count are ignored; monitors beyond the pictures keep what Reset
    // gave them.
    for (std::size_t i = 0;
         i < pictures.size() && i < static_cast<std::size_t>(screen.MonitorCount()); ++i) {
        if (pictures[i].empty()) continue;
        document.Show(static_cast<int>(i),
                      {.source = PictureSource::File(pictures[i]), .params = params});
    }
    return document;
}

}  // namespace tessera
