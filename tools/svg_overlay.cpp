#include "svg_overlay.h"

#include <QDomDocument>
#include <QHash>

namespace {

// Finds the elements with an id under parent; with outermostOnly, it does not look inside them.
void collectIds(const QDomElement &parent, QHash<QString, QDomElement> &out, bool outermostOnly)
{
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const bool named = e.hasAttribute("id");
        if (named) out.insert(e.attribute("id"), e);
        if (!named || !outermostOnly) collectIds(e, out, outermostOnly);
    }
}

} // namespace

QByteArray overlaySvg(const QByteArray &base, const QByteArray &overlay, QString *error)
{
    QDomDocument baseDoc, overlayDoc;
    if (!baseDoc.setContent(base)) { *error = "base is not well-formed XML"; return {}; }
    if (!overlayDoc.setContent(overlay)) { *error = "overlay is not well-formed XML"; return {}; }

    QHash<QString, QDomElement> baseIds, replacements;
    collectIds(baseDoc.documentElement(), baseIds, false);
    // Only the outermost elements with an id replace; ids nested inside them come along.
    collectIds(overlayDoc.documentElement(), replacements, true);
    if (replacements.isEmpty()) { *error = "overlay replaces nothing"; return {}; }

    // Gradients and other definitions of the overlay are added to the base's.
    for (auto it = replacements.cbegin(); it != replacements.cend(); ++it) {
        const auto target = baseIds.constFind(it.key());
        if (target == baseIds.cend()) {
            if (it.value().parentNode().nodeName() == "defs") {
                QDomElement defs = baseDoc.documentElement().firstChildElement("defs");
                if (defs.isNull())
                    defs = baseDoc.documentElement().insertBefore(baseDoc.createElement("defs"),
                                                                   baseDoc.documentElement().firstChild()).toElement();
                defs.appendChild(baseDoc.importNode(it.value(), true));
                continue;
            }
            *error = "the base has no element with id " + it.key();
            return {};
        }
        QDomElement old = target.value();
        old.parentNode().replaceChild(baseDoc.importNode(it.value(), true), old);
    }
    return baseDoc.toByteArray(1);
}
