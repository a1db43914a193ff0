import { useContext } from 'react';
import { CrmContext, type CrmData } from './CrmData';

export function useCrm(): CrmData {
  const data = useContext(CrmContext);
  if (!data) throw new Error('useCrm must be used inside CrmProvider');
  return data;
}
