import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { NewPasswordFields } from './NewPasswordFields';

function marks(newPassword: string, confirmPassword: string) {
  render(
    <NewPasswordFields
      newPassword={newPassword}
      confirmPassword={confirmPassword}
      disabled={false}
      onNewPassword={() => undefined}
      onConfirmPassword={() => undefined}
      idPrefix="t"
    />,
  );
  return screen.getAllByRole('listitem').map((item) => [item.textContent, item.querySelector('[data-mark]')?.getAttribute('data-mark')]);
}

describe('the password checklist', () => {
  it.each<[string, string, string, string[]]>([
    ['nothing typed', '', '', ['unmet', 'unmet', 'unmet', 'unmet']],
    ['long, one case, no symbol', 'harborpass42x', '', ['met', 'unmet', 'unmet', 'unmet']],
    ['every rule but the confirmation', 'Harbor!Pass42', 'Harbor!Pass4', ['met', 'met', 'met', 'unmet']],
    ['every rule', 'Harbor!Pass42', 'Harbor!Pass42', ['met', 'met', 'met', 'met']],
  ])('%s: each rule shows its own mark', (_title, newPassword, confirmPassword, expected) => {
    expect(marks(newPassword, confirmPassword)).toEqual(
      ['At least 12 characters', 'Upper & lowercase', 'Number & symbol', 'Passwords match'].map((text, index) => [text, expected[index]]),
    );
  });
});
