export type WaiverLanguage = 'en' | 'es';

export interface WaiverField {
  /** Where the value is kept in a waiver's `details`. */
  key: string;
  label: string;
  placeholder: string;
  /** Edited in a two-row text area. */
  long: boolean;
  optional: boolean;
}

export interface WaiverClause {
  heading: string;
  /** May hold `{business}` and `{fieldKey}` placeholders. */
  text: string;
}

export interface WaiverTemplate {
  id: string;
  title: string;
  summary: string;
  fields: WaiverField[];
  clauses: WaiverClause[];
  language: WaiverLanguage;
}
