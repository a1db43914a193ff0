import { useState } from 'react';
import { failureMessage } from '../../../core/errors/failureMessage';
import { useT } from '../../../core/i18n/useT';
import type { CategoryCreation } from './ProductBasicFields';

/** The form's "new category" box; none when the section cannot create categories. */
export function useCategoryCreation(onCreateCategory: ((name: string) => Promise<string>) | undefined, onCreated: (name: string) => void): CategoryCreation | undefined {
  const { t } = useT('inventory');
  const [text, setText] = useState('');
  const [error, setError] = useState('');
  if (!onCreateCategory) return undefined;

  const add = async () => {
    try {
      onCreated(await onCreateCategory(text));
      setText('');
    } catch (failure) {
      setError(failureMessage(failure) || t('drawer.fields.categoryFailed'));
    }
  };
  return {
    text,
    error,
    onText: (next) => {
      setText(next);
      setError('');
    },
    onAdd: () => void add(),
  };
}
