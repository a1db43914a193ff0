import { formatStampET } from '../../../../core/dates/formatStampET';

export const displayStamp = (value: string | null | undefined): string => formatStampET(value) || '—';
