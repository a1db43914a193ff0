export type SectionDataStatus = 'loading' | 'ready' | 'error';
