import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import type { ClassicContact, ClassicContactFields } from '../../../../core/classic/contacts/ClassicContact';
import { deleteClassicContact, listClassicContacts, saveClassicContact, type ClassicContactPaths } from '../../../../core/classic/contacts/classicContactsApi';
import { classicRepresentativeToWire } from './classicRepresentativeToWire';

const REPRESENTATIVE_PATHS: ClassicContactPaths = { list: API_ENDPOINTS.representatives.list, one: API_ENDPOINTS.representatives.update, envelope: 'representatives' };

export const listClassicRepresentatives = (search: string): Promise<ClassicContact[]> => listClassicContacts(REPRESENTATIVE_PATHS, search);

export const saveClassicRepresentative = (id: string | null, fields: ClassicContactFields): Promise<void> =>
  saveClassicContact(REPRESENTATIVE_PATHS, id, classicRepresentativeToWire(fields));

export const deleteClassicRepresentative = (id: string): Promise<void> => deleteClassicContact(REPRESENTATIVE_PATHS, id);
