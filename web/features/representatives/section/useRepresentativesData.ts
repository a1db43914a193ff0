import { useCallback, useMemo } from 'react';
import type { SectionDataStatus } from '../../../core/section/SectionDataStatus';
import { useSectionData } from '../../../core/section/useSectionData';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import { createRepresentativesService } from '../api/createRepresentativesService';
import { RepresentativeError } from '../api/RepresentativeError';
import type { Representative } from '../model/Representative';
import type { RepresentativeValues } from '../model/RepresentativeValues';
import { representativeValues } from '../model/RepresentativeValues';
import type { RepReturn, RepSale } from '../model/RepActivity';
import { repText } from '../model/repText';
import { loadingWindow } from './loadingWindow';

interface Lists {
  representatives: Representative[];
  sales: RepSale[];
  returns: RepReturn[];
}

export interface RepresentativesData extends Lists {
  status: SectionDataStatus;
  error: string | null;
  refresh: () => Promise<void>;
  create: (values: RepresentativeValues) => Promise<Representative>;
  update: (representative: Representative, values: RepresentativeValues) => Promise<Representative>;
  setStatusOf: (representative: Representative, status: Representative['status']) => Promise<Representative>;
  remove: (representative: Representative) => Promise<void>;
}

const NO_LISTS: Lists = { representatives: [], sales: [], returns: [] };
const errorText = (failure: unknown) => (failure instanceof RepresentativeError ? failure.message : repText('page.loadError'));

/** The team of the current store with its activity; every operation is followed by a full reload. */
export function useRepresentativesData(): RepresentativesData {
  const session = useApiSession();
  const { currentStore } = useStore();
  const service = useMemo(() => createRepresentativesService(currentStore, session), [currentStore, session]);
  const load = useCallback(async (): Promise<Lists> => {
    const { from, salesFrom } = loadingWindow();
    const [representatives, sales, returns] = await Promise.all([service.list(), service.listSales(salesFrom), service.listReturns(from)]);
    return { representatives, sales, returns };
  }, [service]);
  const { status, error, data, refresh, afterWrite } = useSectionData({ load, empty: NO_LISTS, errorText });

  return {
    ...data,
    status,
    error,
    refresh,
    create: (values) => afterWrite(service.create(values)),
    update: (representative, values) => afterWrite(service.update(representative.id, values, representative.rowVersion)),
    setStatusOf: (representative, next) => afterWrite(service.update(representative.id, { ...representativeValues(representative), status: next }, representative.rowVersion)),
    remove: (representative) => afterWrite(service.remove(representative.id)),
  };
}
