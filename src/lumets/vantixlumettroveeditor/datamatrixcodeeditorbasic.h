/*
 * Declares the thin Data Matrix variant of the basic data-code editor, which adds only a title and
 * the accepted tool type to its base.
 */
#pragma once

#include "datacodeeditorbasic.h"

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <QString>

#include <vector>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// Configures the basic Data Matrix code reader.
class DataMatrixCodeEditorBasic : public DataCodeEditorBasic
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(DataMatrixCodeEditorBasic)

public:
    DataMatrixCodeEditorBasic();
    ~DataMatrixCodeEditorBasic() override;

    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override;

private:
    // Translated once at construction; a later language change does not update it.
    QString m_title;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
