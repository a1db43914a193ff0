import { useCallback, useMemo } from 'react';
import { withoutRecord } from '../../../core/data/recordsById';
import { useSharedRead } from '../../../core/data/useSharedRead';
import { usePutInPlace } from '../../../core/data/usePutInPlace';
import type { SectionDataStatus } from '../../../core/section/SectionDataStatus';
import { statusOfAll } from '../../../core/section/statusOfAll';
import { useSectionData } from '../../../core/section/useSectionData';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import type { Store } from '../../../core/session/Store';
import { useStore } from '../../../core/session/useStore';
import { useWorkspaceInvoiceRead } from '../../invoices/index';
import { createRepresentativesService } from '../api/createRepresentativesService';
import { RepresentativeError } from '../api/RepresentativeError';
import { REPRESENTATIVE_RETURNS, REPRESENTATIVE_SALES, useRepresentativeList } from '../list/useRepresentativeList';
import type { Representative } from '../model/Representative';
import type { RepresentativeValues } from '../model/RepresentativeValues';
import { representativeValues } from '../model/RepresentativeValues';
import type { RepReturn, RepSale } from '../model/RepActivity';
import { repText } from '../model/repText';
import { loadingWindow } from './loadingWindow';

interface Activity {
  sales: RepSale[];
  returns: RepReturn[];
}

export interface RepresentativesData extends Activity {
  representatives: Representative[];
  status: SectionDataStatus;
  error: string | null;
  refresh: () => Promise<void>;
  create: (values: RepresentativeValues) => Promise<Representative>;
  update: (representative: Representative, values: RepresentativeValues) => Promise<Representative>;
  setStatusOf: (representative: Representative, status: Representative['status']) => Promise<Representative>;
  remove: (representative: Representative) => Promise<void>;
}

const NO_SALES: RepSale[] = [];
const NO_RETURNS: RepReturn[] = [];
const errorText = (failure: unknown) => (failure instanceof RepresentativeError ? failure.message : repText('page.loadError'));

/** The team of the current store, from the session's list, with its activity; a write puts the representative it answered in place. */
export function useRepresentativesData(): RepresentativesData {
  const session = useApiSession();
  const { currentStore } = useStore();
  const service = useMemo(() => createRepresentativesService(currentStore, session), [currentStore, session]);
  const team = useRepresentativeList(errorText);
  const workspaceInvoices = useWorkspaceInvoiceRead();
  // The sales are the workspace's invoices that the customers' counts read too: one read for the session, checked
  // again at each read and mapped once per answer, so an unchanged answer keeps the same sales.
  const readSales = useCallback(() => service.listSales(loadingWindow().salesFrom, workspaceInvoices ?? undefined), [service, workspaceInvoices]);
  const sales = useSectionData({ load: readSales, empty: NO_SALES, errorText, share: REPRESENTATIVE_SALES });
  // Checked again as a conditional read over the service; the local returns are read as they are.
  const readReturns = useCallback(
    (store: Store, through: InventoryHostApi | null) => (through ? createRepresentativesService(store, through) : service).listReturns(loadingWindow().from),
    [service],
  );
  const returns = useSharedRead(REPRESENTATIVE_RETURNS, { read: readReturns, empty: NO_RETURNS, errorText });
  const { status, error } = statusOfAll([team, sales, returns]);

  const { refresh: refreshTeam, update: updateTeam } = team;
  const { refresh: refreshSales } = sales;
  const { refresh: refreshReturns } = returns;
  const refresh = useCallback(async () => {
    await Promise.all([refreshTeam(), refreshSales(), refreshReturns()]);
  }, [refreshTeam, refreshSales, refreshReturns]);
  const putInPlace = usePutInPlace(updateTeam);

  return {
    sales: sales.data,
    returns: returns.data,
    representatives: team.data,
    status,
    error,
    refresh,
    create: (values) => putInPlace(service.create(values)),
    update: (representative, values) => putInPlace(service.update(representative.id, values, representative.rowVersion)),
    setStatusOf: (representative, next) => putInPlace(service.update(representative.id, { ...representativeValues(representative), status: next }, representative.rowVersion)),
    remove: async (representative) => {
      await service.remove(representative.id);
      updateTeam((rows) => withoutRecord(rows, representative.id));
    },
  };
}
