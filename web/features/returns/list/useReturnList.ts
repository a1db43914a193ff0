import { useSharedList, type StoreListRead } from '../../../core/data/useSharedList';
import type { SectionData } from '../../../core/section/SectionData';
import { createReturnsService } from '../api/createReturnsService';
import type { ReturnRecord } from '../model/ReturnRecord';

/** The session's name for the store's returns. */
const RETURN_LIST = 'returns';

const readReturns: StoreListRead<ReturnRecord> = (store, session) => createReturnsService(store, session).list();

/** Every return of the current store, read once for the session and shared by every section and dialog. */
export function useReturnList(errorText: (failure: unknown) => string): SectionData<ReturnRecord[]> {
  return useSharedList(RETURN_LIST, readReturns, errorText);
}
