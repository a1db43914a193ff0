export const DISPLAY_SCALES = [0.8, 0.9, 1, 1.1, 1.25, 1.5] as const;
export type DisplayScale = (typeof DISPLAY_SCALES)[number];

export const DEFAULT_SCALE: DisplayScale = 1;
export const SCALE_STORAGE_KEY = 'qmh_display_scale';
export const SCALE_EVENT = 'qmh:display-scale';

export function isDisplayScale(value: unknown): value is DisplayScale {
  return (DISPLAY_SCALES as readonly unknown[]).includes(value);
}

/** Only an exact step counts; anything else (including unreadable storage) is the default. */
export function readStoredScale(): DisplayScale {
  try {
    const raw = localStorage.getItem(SCALE_STORAGE_KEY);
    const value = raw === null || raw.trim() === '' ? Number.NaN : Number(raw);
    return isDisplayScale(value) ? value : DEFAULT_SCALE;
  } catch {
    return DEFAULT_SCALE;
  }
}

/** The neighbouring step, clamped at both ends of the list. */
export function stepScale(scale: number, direction: 1 | -1): DisplayScale {
  const index = DISPLAY_SCALES.indexOf(scale as DisplayScale);
  const from = index === -1 ? DISPLAY_SCALES.indexOf(DEFAULT_SCALE) : index;
  return DISPLAY_SCALES[Math.min(DISPLAY_SCALES.length - 1, Math.max(0, from + direction))];
}

export function scalePercent(scale: number): string {
  return `${Math.round(scale * 100)}%`;
}
