import { DEFAULT_LABEL_FORMAT, isLabelFormat, type LabelFormatId } from './labelFormats';

export const LABEL_FORMAT_KEY = 'qmh_label_format_v1';

/** The last chosen format; anything unknown or unreadable gives the default. */
export function readLabelFormat(): LabelFormatId {
  try {
    const stored = localStorage.getItem(LABEL_FORMAT_KEY);
    return isLabelFormat(stored) ? stored : DEFAULT_LABEL_FORMAT;
  } catch {
    return DEFAULT_LABEL_FORMAT;
  }
}

/** A full or refused storage only costs the remembered choice. */
export function saveLabelFormat(id: LabelFormatId): void {
  try {
    localStorage.setItem(LABEL_FORMAT_KEY, id);
  } catch {
    // The choice is a convenience; printing goes on without it.
  }
}
