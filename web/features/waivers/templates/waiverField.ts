import type { WaiverField } from './WaiverTemplate';

/** A field as the template tables write it; both flags default to false. */
export function waiverField(key: string, label: string, placeholder: string, flags: { long?: boolean; optional?: boolean } = {}): WaiverField {
  return { key, label, placeholder, long: flags.long ?? false, optional: flags.optional ?? false };
}
