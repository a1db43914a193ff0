/** One open drawer, dialog or popover; `escape` answers an Escape pressed anywhere while it is on top. */
interface Layer {
  escape?: () => void;
}

/** The open layers, oldest first; only the newest one answers Escape. */
const layers: Layer[] = [];

// One listener for every layer that answers Escape wherever the focus is: with one listener a layer each, the
// second to hear a key press could find the first one already gone and close itself too.
function onDocumentKeyDown(event: KeyboardEvent): void {
  if (event.key === 'Escape') layers[layers.length - 1]?.escape?.();
}

/** Puts a layer on top; the returned function takes it off wherever it sits. */
export function openOverlayLayer(escape?: () => void): { isTopmost: () => boolean; close: () => void } {
  const layer: Layer = { escape };
  if (layers.length === 0) document.addEventListener('keydown', onDocumentKeyDown);
  layers.push(layer);
  return {
    isTopmost: () => layers[layers.length - 1] === layer,
    close: () => {
      const at = layers.indexOf(layer);
      if (at >= 0) layers.splice(at, 1);
      if (layers.length === 0) document.removeEventListener('keydown', onDocumentKeyDown);
    },
  };
}
