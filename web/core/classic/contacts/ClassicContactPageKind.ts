import type { ClassicContact, ClassicContactFields } from './ClassicContact';

export type ClassicFieldErrors = Partial<Record<'name' | 'email', string>>;

/** What makes one of the twin older pages: its words, fields, checks and calls. */
export interface ClassicContactPageKind {
  /** "Customer" or "Representative"; the page's texts are built from it. */
  noun: string;
  subtitle: string;
  namePlaceholder: string;
  emailPlaceholder: string;
  emailRequired: boolean;
  /** The address field and column, with its placeholder; none for representatives. */
  addressPlaceholder: string | null;
  validate: (fields: ClassicContactFields) => ClassicFieldErrors;
  list: (search: string) => Promise<ClassicContact[]>;
  save: (id: string | null, fields: ClassicContactFields) => Promise<void>;
  remove: (id: string) => Promise<void>;
}
