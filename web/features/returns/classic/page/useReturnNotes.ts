import { useState } from 'react';

export interface ReturnNotes {
  status: string;
  reason: string;
  conditionNotes: string;
  internalNotes: string;
  set: (field: 'status' | 'reason' | 'conditionNotes' | 'internalNotes', value: string) => void;
}

/** The merchandise's state and the free texts recorded with it. */
export function useReturnNotes(): ReturnNotes {
  const [values, setValues] = useState({ status: 'received', reason: '', conditionNotes: '', internalNotes: '' });
  return { ...values, set: (field, value) => setValues((current) => ({ ...current, [field]: value })) };
}
