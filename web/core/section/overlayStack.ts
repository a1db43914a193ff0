/** The open drawers and dialogs, oldest first; only the newest one answers Escape. */
const layers: symbol[] = [];

/** Puts a layer on top; the returned function takes it off wherever it sits. */
export function openOverlayLayer(): { isTopmost: () => boolean; close: () => void } {
  const layer = Symbol('overlay layer');
  layers.push(layer);
  return {
    isTopmost: () => layers[layers.length - 1] === layer,
    close: () => {
      const at = layers.indexOf(layer);
      if (at >= 0) layers.splice(at, 1);
    },
  };
}
