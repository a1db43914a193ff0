import type { StorefrontSection } from '../../../storefront/model/sections';
import type { LinkChoices } from '../LinkEditor';

export type SectionFormProps<T extends StorefrontSection['type']> = {
  section: Extract<StorefrontSection, { type: T }>;
  onChange: (section: Extract<StorefrontSection, { type: T }>) => void;
} & LinkChoices;

/** An emptied optional field holds none; blanks stay as typed until the design is written. */
export const optionalText = (text: string): string | null => (text === '' ? null : text);
