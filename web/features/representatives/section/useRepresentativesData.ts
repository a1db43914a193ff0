import { useCallback, useMemo } from 'react';
import { withoutRecord } from '../../../core/data/recordsById';
import { useReadAgainstHeld } from '../../../core/data/useReadAgainstHeld';
import { usePutInPlace } from '../../../core/data/usePutInPlace';
import type { SectionDataStatus } from '../../../core/section/SectionDataStatus';
import { statusOfAll } from '../../../core/section/statusOfAll';
import { useSectionData } from '../../../core/section/useSectionData';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { useStore } from '../../../core/session/useStore';
import { useWorkspaceInvoiceRead } from '../../invoices/index';
import { createRepresentativesService } from '../api/createRepresentativesService';
import { RepresentativeError } from '../api/RepresentativeError';
import { REPRESENTATIVE_ACTIVITY, useRepresentativeList } from '../list/useRepresentativeList';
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

const NO_ACTIVITY: Activity = { sales: [], returns: [] };
const errorText = (failure: unknown) => (failure instanceof RepresentativeError ? failure.message : repText('page.loadError'));

/** The team of the current store, from the session's list, with its activity; a write puts the representative it answered in place. */
export function useRepresentativesData(): RepresentativesData {
  const session = useApiSession();
  const { currentStore } = useStore();
  const service = useMemo(() => createRepresentativesService(currentStore, session), [currentStore, session]);
  const team = useRepresentativeList(errorText);
  const workspaceInvoices = useWorkspaceInvoiceRead();
  // Checked again as a conditional read over the service; the local team is read as it is.
  const readActivity = useCallback(
    async (through: InventoryHostApi | null): Promise<Activity> => {
      const { from, salesFrom } = loadingWindow();
      const reader = through ? createRepresentativesService(currentStore, through) : service;
      const [sales, returns] = await Promise.all([reader.listSales(salesFrom, workspaceInvoices ?? undefined), reader.listReturns(from)]);
      return { sales, returns };
    },
    [currentStore, service, workspaceInvoices],
  );
  const loadActivity = useReadAgainstHeld(REPRESENTATIVE_ACTIVITY, readActivity);
  // The sales are the workspace's invoices that the customers' counts read too: one read for the session.
  const activity = useSectionData({ load: loadActivity, empty: NO_ACTIVITY, errorText, share: REPRESENTATIVE_ACTIVITY });
  const { status, error } = statusOfAll([team, activity]);

  const { refresh: refreshTeam, update: updateTeam } = team;
  const { refresh: refreshActivity } = activity;
  const refresh = useCallback(async () => {
    await Promise.all([refreshTeam(), refreshActivity()]);
  }, [refreshTeam, refreshActivity]);
  const putInPlace = usePutInPlace(updateTeam);

  return {
    ...activity.data,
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
