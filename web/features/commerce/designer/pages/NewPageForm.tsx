import { useState } from 'react';
import { DesignTextInput } from '../controls/DesignTextInput';
import { DESIGN_LIMITS } from '../model/designLimits';

export function NewPageForm({ onCreate, onClose }: { onCreate: (title: string) => void; onClose: () => void }) {
  const [title, setTitle] = useState('');
  const blank = title.trim() === '';
  const create = () => {
    if (blank) return;
    onCreate(title);
    setTitle('');
  };
  return (
    <div className="dz-new-page">
      <DesignTextInput
        autoFocus
        label="New page title"
        maxLength={DESIGN_LIMITS.shortTitle}
        placeholder="Page title, e.g. Shipping & returns"
        value={title}
        onChange={setTitle}
        onKeyDown={(event) => {
          if (event.key === 'Enter') {
            event.preventDefault();
            create();
          } else if (event.key === 'Escape') {
            event.preventDefault();
            onClose();
          }
        }}
      />
      <button type="button" className="commerce-button primary" disabled={blank} onClick={create}>
        Create
      </button>
      <button type="button" className="commerce-button secondary" onClick={onClose}>
        Cancel
      </button>
    </div>
  );
}
