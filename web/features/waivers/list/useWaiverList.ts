import { useSharedList, type StoreListRead } from '../../../core/data/useSharedList';
import type { SectionData } from '../../../core/section/SectionData';
import { createWaiversService } from '../api/createWaiversService';
import type { WaiverRecord } from '../model/WaiverRecord';

/** The session's name for the store's waivers. */
const WAIVER_LIST = 'waivers';

const readWaivers: StoreListRead<WaiverRecord> = (store, session) => createWaiversService(store, session).list();

/** Every waiver of the current store, read once for the session and shared by every section and dialog. */
export function useWaiverList(errorText: (failure: unknown) => string): SectionData<WaiverRecord[]> {
  return useSharedList(WAIVER_LIST, readWaivers, errorText);
}
