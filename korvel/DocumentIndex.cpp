#include "DocumentIndex.h"

namespace {

using Element = DocumentIndex::Element;

// A piece of text makes a parent that has no child element a leaf; a second
// piece leaves its text to be joined from the pieces.
void takeText(Element& parent, pugi::xml_node node)
{
    if (parent.type == XML_NESTED)
        return;
    const char* const text = node.value();
    if (*text == '\0')
        return;
    parent.onlyText = parent.type == XML_LEAF ? nullptr : text;
    parent.type = XML_LEAF;
}

// Meets every node below the root in document order and adds each element
// to the list, after the root, linked to the sibling before it.
class Indexer : public pugi::xml_tree_walker {
public:
    explicit Indexer(std::vector<Element>& elements) : mElements(elements) {}

    bool for_each(pugi::xml_node& node) override
    {
        // The children of mOpen[d] lie at depth d (0 for a child of the
        // root); mLast[d] is the last of them so far, or the parent itself
        // before the first.
        const auto depth = static_cast<std::size_t>(this->depth());
        const std::size_t parent = mOpen[depth];
        const char* const name = node.name();
        if (*name == '\0') {
            takeText(mElements[parent], node);
            return true;
        }
        // A child element makes its parent nested, whatever text it has.
        mElements[parent].type = XML_NESTED;
        mElements[parent].onlyText = nullptr;
        const std::size_t position = mElements.size();
        mElements.emplace_back(node, name, node.value());
        if (mLast[depth] != parent)
            mElements[mLast[depth]].nextSiblingOffset = static_cast<std::uint32_t>(position - mLast[depth]);
        mLast[depth] = position;
        if (mOpen.size() < depth + 2) {
            mOpen.resize(depth + 2);
            mLast.resize(depth + 2);
        }
        mOpen[depth + 1] = position;
        mLast[depth + 1] = position;
        return true;
    }

private:
    std::vector<Element>& mElements;
    std::vector<std::size_t> mOpen{0};
    std::vector<std::size_t> mLast{0};
};

}  // namespace

DocumentIndex::Element::Element(pugi::xml_node node, const char* name, const char* value)
    : node(node), name(name), type(*value != '\0' ? XML_LEAF : XML_LEAF_NOCONTENT),
      onlyText(*value != '\0' ? value : nullptr), nextSiblingOffset(0)
{
}

DocumentIndex::DocumentIndex(pugi::xml_node root, std::size_t sizeHint)
{
    mElements.reserve(sizeHint);
    mElements.emplace_back(root, root.name(), root.value());
    Indexer indexer(mElements);
    root.traverse(indexer);
}
