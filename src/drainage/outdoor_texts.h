#pragma once
// Texts and the unit step that both programs' outdoor drainage calculators share.
#include <QString>

namespace drainage::outdoor {

inline const QString kFullFlowTitle = QStringLiteral("确认数据完整性");
inline const QString kPartialFlowTitle = QStringLiteral("确认数据正确性");
inline const QString kNoDiameter = QStringLiteral("请选择管径");
inline const QString kNoSlope = QStringLiteral("请选择坡度");
inline const QString kNoFillingRatio = QStringLiteral("请选择充满度");
inline const QString kFillingAboveCode =
    QStringLiteral("您所选择的充满度大于规范规定【GBJ 14-87 第3.2.3条】，继续请选择确定，返回请选择取消。");
inline constexpr double kMillimetresPerMetre = 1000.0;

}  // namespace drainage::outdoor
