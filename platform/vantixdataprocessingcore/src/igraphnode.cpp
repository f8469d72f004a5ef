/*
 * Keeps an object alive for as long as a graph node refers to it, and gives callers further shares
 * of it.
 */
#include <vantixdataprocessingcore/igraphnode.h>

namespace Vantix {
namespace DataProcessing {
namespace Core {

IGraphNode::~IGraphNode() = default;

GraphNode::GraphNode(std::shared_ptr<Utils::IObject> object)
    : m_object(std::move(object))
{ }

GraphNode::~GraphNode() = default;

std::shared_ptr<Utils::IObject> GraphNode::getObject() const
{
    return m_object;
}

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
