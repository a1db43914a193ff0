import { useSharedList, type StoreListRead } from '../../../core/data/useSharedList';
import type { SectionData } from '../../../core/section/SectionData';
import { createRepresentativesService } from '../api/createRepresentativesService';
import type { Representative } from '../model/Representative';

/** The session's name for the store's team. */
export const REPRESENTATIVE_LIST = 'representatives';

const readRepresentatives: StoreListRead<Representative> = (store, session) => createRepresentativesService(store, session).list();

/** The current store's representatives, read once for the session and shared by every section and dialog. */
export function useRepresentativeList(errorText: (failure: unknown) => string): SectionData<Representative[]> {
  return useSharedList(REPRESENTATIVE_LIST, readRepresentatives, errorText);
}
