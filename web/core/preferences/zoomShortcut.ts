import { DEFAULT_SCALE, stepScale, type DisplayScale } from './displayScale';

/** The scale a key press asks for, or null when it is not a zoom shortcut. */
export function zoomShortcut(event: Pick<KeyboardEvent, 'key' | 'ctrlKey' | 'metaKey' | 'altKey'>, scale: DisplayScale): DisplayScale | null {
  if (!(event.ctrlKey || event.metaKey) || event.altKey) return null;
  switch (event.key) {
    case '+':
    case '=':
      return stepScale(scale, 1);
    case '-':
    case '_':
      return stepScale(scale, -1);
    case '0':
      return DEFAULT_SCALE;
    default:
      return null;
  }
}
