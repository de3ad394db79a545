/*
 * Writes the usage text of tessera-cli. The text is kept untranslated in kUsage and passed through
 * Tr only when it is shown, after wmain has installed the interface texts. A line listing the
 * image formats the system can read at that moment is appended after it. ShowUsage sends the whole
 * text to the error output or to standard output.
 */
#include "cli/cli_commands.h"
#include "cli/console_output.h"
#include "core/text/translation.h"
#include "win/imaging/image_formats.h"

namespace tessera::cli {
namespace {

// TrLater only marks the text, and the translation is made by Tr(kUsage) in ShowUsage, so this
// constant needs no chosen language when it is initialised. The raw string keeps the backslashes
// of the example paths and the line breaks as written, and the ^ at the end of an example is the
// cmd line continuation.
constexpr const wchar_t* kUsage = TrLater(
    LR"(tessera-cli — 複数のモニターに合わせた壁紙を作成して設定します

使い方:
  tessera-cli monitors
  tessera-cli compose [オプション] 画像ファイル... [[オプション] 画像ファイル...]
  tessera-cli set [オプション] 画像ファイル
  tessera-cli follow [--watch] [--new-monitor N]
  tessera-cli help | version

monitors
  モニターの番号と矩形、識別子と画面の大きさ (EDID から、なければ 96 dpi として
  推定)、デスクトップ全体の矩形、並べて表示の基点と DPI 対応を表示します。

compose
  画像をモニターに配置して、デスクトップ全体の壁紙画像を作ります。オプションは
  その後に続く画像に適用され、指定し直すまで有効です。後の画像が先の画像の
  モニターを上書きします。どの画像も置かれないモニターはデスクトップの背景色です。
    --style S           表示スタイル (既定 0)
                          0 center  中央に表示          3 fit   フルスクリーン表示
                          1 tile    並べて表示          4 fill  隙間なく拡大して表示
                          2 stretch 拡大して表示        5 span  デスクトップ全体に拡大
    --position P        位置 (既定 0): 0 default, 1 center, 2 left, 3 right, 4 top,
                        5 bottom, 6 top-left, 7 bottom-left, 8 top-right,
                        9 bottom-right, 10 offset (--offset の位置)
    --origin O          並べて表示の基準: default、each (各モニター) またはモニター番号
    --offset X,Y        位置 10 (offset) のときの位置 (既定 0,0)
    --background C      モニターの背景色 (既定 desktop)
    --outside C         モニターのない部分の色 (既定 #FFFFFF)
    --monitor M         画像を置くモニター: 番号 (1 から) をコンマで区切るか all (既定 all)
  物理配置 (5 span の画像を、机の上のモニターの大きさ・枠・位置のとおりに映します):
    --physical          tessera.ini (tessera-cli と同じフォルダー) に保存した物理配置を
                        使います。保存がなければ画面の大きさは EDID から、位置は Windows の
                        配置を枠の幅だけ離したものです
    --screen-mm N=W,H   この実行だけ、モニター N の画面の幅と高さ (mm) を指定します
    --bezel-mm N=L,T,R,B  モニター N の枠の幅 (左、上、右、下、mm)
    --desk-mm N=X,Y     モニター N の画面の左上の机上の位置 (mm、y は下向き)。
                        保存した位置のないモニターがあれば、すべてのモニターに指定します
  出力 (少なくとも 1 つ):
    --output FILE       合成した壁紙画像を保存します (.bmp、.gif、.jpg、.jpeg、.png)
    --file-image FILE   システムが並べて表示したときに各モニターに正しく映るよう
                        並べ替えた壁紙ファイル画像を保存します
    --set FILE          壁紙ファイル画像を 24 ビットの BMP として保存し、壁紙に設定します
                        (並べて表示、原点 0,0、背景色は変えません)
    --anchor A          システムが壁紙を並べる基点: primary (Windows 7 まで)、
                        desktop (Windows 8 から)、auto (既定: Windows のバージョンから)

set
  既存の画像ファイルを壁紙に設定します。BMP でない画像は 24 ビットの BMP
  (プログラムと同じフォルダーの tessera-cli.wallpaper.bmp) に変換してから設定します。
    --style S           0 中央、1 並べて、2 拡大 (3〜5 は並べて表示) (既定 1)
    --background C      デスクトップの背景色 (既定 desktop: 変更しない)
    --wallpaper-origin X,Y  壁紙の原点 (既定 0,0)

compose --set と set で設定した壁紙は、そのときのモニター構成 (モニターの組み合わせ、
解像度、配置) ごとに、tessera-cli と同じフォルダーの tessera.sets に記録されます
(壁紙セット。プログラムの「壁紙に設定」「壁紙に適用」も同じところに記録します)。

follow
  今のモニター構成の壁紙セットを設定します。その構成の記録がなければ、記録のある
  モニターにはそのモニターの壁紙を (解像度が変わっていれば元の画像から作り直して)、
  初めてのモニターには背景色を表示する壁紙を作って設定します。ログオン スクリプトや
  タスク スケジューラから使えます。
    --watch             常駐して、モニター構成が変わるたびに 1 秒以内に壁紙を合わせます。
                        ウィンドウは表示せず、ログオフで終わります。同時に 1 つだけ動きます。
                        tessera.ini で「モニター構成が変わったら壁紙を合わせる」が
                        オフのあいだは何もしません
    --new-monitor N     初めてのモニターに表示するもの: background (壁紙セットの背景色) または
                        primary (プライマリモニターの壁紙)。既定は tessera.ini の設定です

色は #RRGGBB、R,G,B (各 0〜255) または desktop (デスクトップの背景色) で指定します。
オプションは --name 値 と --name=値 のどちらでも書けます。

例:
  tessera-cli compose --style fill photo.jpg --set C:\Wallpaper\tessera.bmp
  tessera-cli compose --monitor 1 a.jpg --monitor 2 --style fit b.jpg --output all.jpg
  tessera-cli compose --style span --physical --bezel-mm 1=10,10,10,20 --bezel-mm 2=10,10,10,20 ^
      photo.jpg --set C:\Wallpaper\tessera.bmp
  tessera-cli follow

終了コード:
  0 成功
  1 画像を読み込めない、保存できない、または壁紙を設定できない
  2 コマンドラインの誤り
  3 予期しないエラー
)");

}  // namespace

// The formats this computer reads are asked of the system, so they follow the text.
void ShowUsage(bool toError) {
    // The format list comes from the system at each call, joined with a translated separator, so
    // it follows the codecs on this computer rather than a fixed list.
    const std::wstring usage = Tr(kUsage) + L"\n" +
                               Tr(L"読み込める画像の形式 (このコンピューター):") + L"\n  " +
                               codecs::JoinNames(win::ReadableImageFormats(), Tr(L"、")) + L"\n";
    // Dispatch passes true when no command was given, so the text accompanies the usage-error
    // exit. help passes false, so the text goes to standard output with exit code 0 and can be
    // redirected.
    if (toError) {
        WriteError(usage);
    } else {
        WriteOut(usage);
    }
}

}  // namespace tessera::cli
