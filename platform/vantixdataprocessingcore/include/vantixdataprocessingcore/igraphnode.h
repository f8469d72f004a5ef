#pragma once

#include <vantixdataprocessingcore/iobject.h>

#include <memory>

namespace Vantix {
namespace DataProcessing {
namespace Core {

// A node of the host's processing graph that wraps a tool object.
class IGraphNode
{
public:
    virtual ~IGraphNode();
    virtual std::shared_ptr<Utils::IObject> getObject() const = 0;
};

// The plain graph node: holds its object.
class GraphNode : public IGraphNode
{
public:
    explicit GraphNode(std::shared_ptr<Utils::IObject> object);
    ~GraphNode() override;
    std::shared_ptr<Utils::IObject> getObject() const override;

private:
    std::shared_ptr<Utils::IObject> m_object;
};

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
