/*
 * Declares the thin Data Matrix variant of the pro data-code editor, which adds only a title and
 * the accepted tool type to its base.
 */
#pragma once

#include "datacodeeditorpro.h"

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <QString>

#include <vector>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// Configures the pro Data Matrix code reader.
class DataMatrixCodeEditorPro : public DataCodeEditorPro
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(DataMatrixCodeEditorPro)

public:
    DataMatrixCodeEditorPro();
    ~DataMatrixCodeEditorPro() override;

    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override;

private:
    // Translated once at construction; a later language change does not update it.
    QString m_title;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
