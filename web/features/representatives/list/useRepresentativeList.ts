import { useSharedList, type StoreListRead } from '../../../core/data/useSharedList';
import type { SectionData } from '../../../core/section/SectionData';
import { createRepresentativesService } from '../api/createRepresentativesService';
import type { Representative } from '../model/Representative';

/** The session's name for the store's team. */
const REPRESENTATIVE_LIST = 'representatives';

/** The session's name for the team's sales of the loading window, made from the workspace's invoices. */
export const REPRESENTATIVE_SALES = 'representativeSales';

/** The session's name for the team's returns of the loading window. */
export const REPRESENTATIVE_RETURNS = 'representativeReturns';

const readRepresentatives: StoreListRead<Representative> = (store, session) => createRepresentativesService(store, session).list();

/** The current store's representatives, read once for the session and shared by every section and dialog. */
export function useRepresentativeList(errorText: (failure: unknown) => string): SectionData<Representative[]> {
  return useSharedList(REPRESENTATIVE_LIST, readRepresentatives, errorText);
}
