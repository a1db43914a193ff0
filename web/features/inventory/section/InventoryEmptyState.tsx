import { Search } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { SectionEmptyState } from '../../../core/section/SectionEmptyState';
import { SectionError } from '../../../core/section/SectionError';

export function InventoryEmptyState({ error, loading, filtered }: { error: string | null; loading: boolean; filtered: boolean }) {
  const { t } = useT('inventory');
  const icon = <Search size={22} aria-hidden="true" />;
  if (error !== null) return <SectionError icon={icon} title={t('empty.errorTitle')} reason={error} hintAs="span" />;
  const [title, text] = loading ? [t('empty.loadingTitle'), t('empty.loadingText')] : filtered ? [t('empty.noMatchTitle'), t('empty.noMatchText')] : [t('empty.noneTitle'), t('empty.noneText')];
  return <SectionEmptyState icon={icon} title={title} hint={text} hintAs="span" />;
}
