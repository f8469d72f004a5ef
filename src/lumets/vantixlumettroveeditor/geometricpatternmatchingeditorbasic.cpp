/*
 * Configures the shared matching editor for the basic tool. The constructor hands the tool's
 * matching policy to the base and fills in the window title, help chapter and how-to text; the
 * overrides then report which type is edited and the title.
 */
#include "geometricpatternmatchingeditorbasic.h"

#include <vantixlumettrove/geometricpatternmatchingbasic.h>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// The title is translated once, at construction, and then serves both the window and getToolTitle.
GeometricPatternMatchingEditorBasic::GeometricPatternMatchingEditorBasic()
    : MatchingEditorBase(Plugin::VantixLumetTrove::GeometricPatternMatchingBasic::csm_matchingPolicy)
    , m_title(tr("Geometric Pattern Matching Basic", "title of this tool as used in message boxes"))
{
    EditorWidgetBase::setWindowTitle(m_title);
    setHelpChapter(tr("<chaptername>", "set the KDQ mapid as 'translation' here"));
    // The how-to text is rich text, so translations have to keep its bold and line break tags.
    setHowto(
        tr("How to Use the Geometric Pattern Matching Basic Lumet", "header of tool how"),
        tr("1. Click the <b>Single Shot</b> button to grab an image (recipe must be running) or the <b>Open Image</b> button to open an existing image.<br>2. Mark the contours of an object in the image to define a pattern matching model.<br>3. Click the <b>Teach</b> button to teach the model. <br>4. If required, set the reference point manually.<br>5. Use the model on some test images and inspect the results in the pin data view.<br>6. If necessary, adjust the template settings to improve the results.",
           "text of tool howto"));
}

GeometricPatternMatchingEditorBasic::~GeometricPatternMatchingEditorBasic() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> GeometricPatternMatchingEditorBasic::getSupportedTypes() const
{
    // The type is looked up by a name string, so the compiler does not notice when the tool class
    // is renamed.
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::PatternMatchingBasic", true)};
}

QString GeometricPatternMatchingEditorBasic::getToolTitle() const
{
    return m_title;
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
