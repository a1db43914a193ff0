import { useT } from '../../core/i18n/useT';
import type { OnNavigate } from '../../core/suite/SectionIntent';
import { TOPIC_PROMPT_KEYS, type AssistantMessage, type AssistantTopic } from './AssistantReply';

interface AssistantMessageViewProps {
  message: AssistantMessage;
  thinking: boolean;
  onNavigate?: OnNavigate;
  onAsk: (topic: AssistantTopic) => void;
  onRetry: () => void;
}

/** One message: its text, items, action, a draft's buttons, and the chips to go on with. */
export function AssistantMessageView({ message, thinking, onNavigate, onAsk, onRetry }: AssistantMessageViewProps) {
  const { t } = useT('shell');
  return (
    <div className={`assistant-message assistant-message--${message.role}${message.error ? ' is-error' : ''}`}>
      <p>{message.text}</p>
      {message.items && message.items.length > 0 && (
        <ul className="assistant-items">
          {message.items.map((item, index) => (
            <li key={index}>
              <strong>{item.title}</strong>
              <small>{item.detail}</small>
            </li>
          ))}
        </ul>
      )}
      {message.action && onNavigate && (
        <button type="button" className="assistant-action" onClick={() => onNavigate(message.action!.section, message.action!.intent)}>
          {message.action.label}
        </button>
      )}
      {message.confirm && (
        <div className="assistant-confirm">
          <small>{message.confirm}</small>
          {/* Shown as the service proposes them; confirming a draft is not offered yet. */}
          <button type="button" className="assistant-chip" disabled={thinking}>
            {t('assistant.confirm.accept')}
          </button>
          <button type="button" className="assistant-chip" disabled={thinking}>
            {t('assistant.confirm.cancel')}
          </button>
        </div>
      )}
      {(message.error || (message.suggestions && message.suggestions.length > 0)) && (
        <div className="assistant-chips">
          {message.error && (
            <button type="button" className="assistant-chip" disabled={thinking} onClick={onRetry}>
              {t('assistant.retry')}
            </button>
          )}
          {message.suggestions?.map((topic) => (
            <button key={topic} type="button" className="assistant-chip" disabled={thinking} onClick={() => onAsk(topic)}>
              {t(`assistant.prompts.${TOPIC_PROMPT_KEYS[topic]}`)}
            </button>
          ))}
        </div>
      )}
    </div>
  );
}
