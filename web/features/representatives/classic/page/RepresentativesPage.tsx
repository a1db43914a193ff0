import { deleteClassicRepresentative, listClassicRepresentatives, saveClassicRepresentative } from '../api/classicRepresentativesApi';
import { ClassicContactsPage } from '../../../../core/classic/contacts/ClassicContactsPage';
import type { ClassicContactPageKind } from '../../../../core/classic/contacts/ClassicContactPageKind';
import { validateClassicRepresentative } from './validateClassicRepresentative';

const REPRESENTATIVES: ClassicContactPageKind = {
  noun: 'Representative',
  subtitle: 'Manage saved sales representatives for quick invoice creation',
  namePlaceholder: 'Representative name',
  emailPlaceholder: 'rep@example.com',
  emailRequired: false,
  addressPlaceholder: null,
  validate: validateClassicRepresentative,
  list: listClassicRepresentatives,
  save: saveClassicRepresentative,
  remove: deleteClassicRepresentative,
};

/** The older representatives page. */
export function RepresentativesPage() {
  return <ClassicContactsPage kind={REPRESENTATIVES} />;
}
