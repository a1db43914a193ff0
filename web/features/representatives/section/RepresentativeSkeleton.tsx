import { useT } from '../../../core/i18n/useT';
import { SectionLoading } from '../../../core/section/SectionLoading';

/** The skeleton while the team loads. */
export function RepresentativeSkeleton() {
  const { t } = useT('representatives');
  return <SectionLoading className="rep-skeleton" label={t('table.loading')} />;
}
