#pragma once
// Qt's stock texts that its own Chinese catalogue lacks, or words otherwise than a Chinese desktop does:
// a small catalogue of our own, installed after Qt's so that it is asked first.

#include <QTranslator>

namespace ui {

class OwnQtTexts : public QTranslator {
    Q_OBJECT
  public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    // The Chinese text for a stock text, or nothing (Qt's catalogue is asked next).
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};

}  // namespace ui
