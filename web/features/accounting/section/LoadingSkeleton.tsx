import { SectionLoading } from '../../../core/section/SectionLoading';

export function LoadingSkeleton({ rows = 4, label }: { rows?: number; label: string }) {
  return <SectionLoading className="acc-skeleton" label={label} bars={rows} announce />;
}
