#include "platform/qt_texts.h"

#include <cstring>

namespace ui {
namespace {

struct StockText {
    const char* context;
    const char* source;
    const char* chinese;
};

// The type column of the file dialogs names folders and drives through the icon provider, which Qt's
// catalogue only knows under an older context; its size column is headed 体积 (volume) there.
constexpr StockText kTexts[] = {
    {"QAbstractFileIconProvider", "Folder", "文件夹"},
    {"QAbstractFileIconProvider", "Drive", "驱动器"},
    {"QFileSystemModel", "Size", "大小"},
};

}  // namespace

QString OwnQtTexts::translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                              int /*n*/) const {
    if (!context || !sourceText) return {};
    for (const StockText& t : kTexts)
        if (std::strcmp(context, t.context) == 0 && std::strcmp(sourceText, t.source) == 0)
            return QString::fromUtf8(t.chinese);
    return {};
}

}  // namespace ui
