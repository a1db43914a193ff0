import type { CrmOwner } from '../model/crmRecords';

/** "All owners", then every owner by name: the owner filter of every list. */
export const ownerOptions = (owners: readonly CrmOwner[]) => [{ value: 'all', label: 'All owners' }, ...owners.map((owner) => ({ value: owner.id, label: owner.name }))];
