import { classicDelete, classicGet, classicPost, classicPut } from '../classicMethods';
import type { ClassicContact, ClassicContactFields } from './ClassicContact';

/** Where an older page keeps its records, and the envelope its list answers in. */
export interface ClassicContactPaths {
  list: string;
  one: (id: string) => string;
  envelope: 'customers' | 'representatives';
}

type ClassicContactRecord = { id: string } & Partial<Record<keyof ClassicContactFields, string | null>>;

const text = (value: string | null | undefined) => value ?? '';

const toClassicContact = (record: ClassicContactRecord): ClassicContact => ({
  id: record.id,
  name: text(record.name),
  email: text(record.email),
  phone: text(record.phone),
  address: text(record.address),
  notes: text(record.notes),
});

/** The saved records, by part of the name; a blank search asks for all of them without `search`. */
export async function listClassicContacts(paths: ClassicContactPaths, search: string): Promise<ClassicContact[]> {
  const trimmed = search.trim();
  const answer = await classicGet<Partial<Record<ClassicContactPaths['envelope'], ClassicContactRecord[]>>>(paths.list, trimmed ? { search: trimmed } : undefined);
  return (answer?.[paths.envelope] ?? []).map(toClassicContact);
}

/** Creates (no id) or updates the record; the answer is not read. */
export async function saveClassicContact(paths: ClassicContactPaths, id: string | null, body: Record<string, string>): Promise<void> {
  if (id) await classicPut(paths.one(encodeURIComponent(id)), body);
  else await classicPost(paths.list, body);
}

export async function deleteClassicContact(paths: ClassicContactPaths, id: string): Promise<void> {
  await classicDelete(paths.one(encodeURIComponent(id)));
}
