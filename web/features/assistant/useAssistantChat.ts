import { useCallback, useEffect, useRef, useState } from 'react';
import type { AiClient, ChatFrame } from '../../core/session/AiClient';
import type { AssistantMessage, AssistantReply, AssistantTopic } from './AssistantReply';
import { assistantText as t } from './assistantText';
import { newConversationId, nextMessageId } from './conversationIds';
import { readResultToReply } from './readResultToReply';

interface AssistantChatOptions {
  ai: AiClient | null;
  storeId: string;
  /** The answer from the store's own figures; no topic: the answer to what it cannot tell. */
  localReply: (topic: AssistantTopic | null) => Promise<AssistantReply>;
}

interface Question {
  text: string;
  topic: AssistantTopic | null;
}

const hasStatus = (failure: unknown) => {
  const fields = failure !== null && typeof failure === 'object' ? (failure as Record<string, unknown>) : {};
  return typeof fields.statusCode === 'number' || typeof fields.status === 'number';
};

/** One conversation with the assistant: one question at a time, local figures for topics, the AI for the rest. */
export function useAssistantChat({ ai, storeId, localReply }: AssistantChatOptions) {
  const [messages, setMessages] = useState<AssistantMessage[]>([]);
  const [thinking, setThinking] = useState(false);
  const busy = useRef(false);
  const last = useRef<Question | null>(null);
  const conversation = useRef(newConversationId());
  // Answers of a conversation that has since been reset are dropped.
  const generation = useRef(0);

  const append = useCallback((message: Omit<AssistantMessage, 'id'>, owner: number) => {
    if (owner === generation.current) setMessages((current) => [...current, { id: nextMessageId(), ...message }]);
  }, []);

  const reset = useCallback(() => {
    generation.current += 1;
    setMessages([]);
    setThinking(false);
    busy.current = false;
    last.current = null;
    conversation.current = newConversationId();
  }, []);

  useEffect(() => {
    reset();
  }, [storeId, reset]);

  const streamed = useCallback(
    async (client: AiClient, text: string, owner: number): Promise<boolean> => {
      let id: number | null = null;
      let answer = '';
      const apply = (frame: ChatFrame) => {
        if (owner !== generation.current || frame.type === 'tool') return;
        const change: Partial<AssistantMessage> =
          frame.type === 'token'
            ? { text: (answer += frame.text) }
            : frame.type === 'confirm'
              ? { confirm: frame.draft, text: answer || t('confirm.prompt') }
              : frame.type === 'done'
                ? frame.summary
                  ? { text: frame.summary }
                  : {}
                : { text: t('errors.stream'), error: true };
        if (id === null) {
          const created = { id: nextMessageId(), role: 'assistant' as const, text: '', ...change };
          id = created.id;
          setMessages((current) => [...current, created]);
        } else {
          const shown = id;
          setMessages((current) => current.map((message) => (message.id === shown ? { ...message, ...change } : message)));
        }
      };
      return client.chatStream({ prompt: text, stream: true, conversationId: conversation.current }, { onFrame: apply });
    },
    [],
  );

  const answer = useCallback(
    async ({ text, topic }: Question, owner: number) => {
      if (topic || !ai) {
        append({ role: 'assistant', ...(await localReply(topic)) }, owner);
        return;
      }
      if (ai.canStream()) {
        try {
          if (await streamed(ai, text, owner)) return;
        } catch (failure) {
          if (hasStatus(failure)) throw failure;
          // A stream broken without an answer status: the plain chat answers after it.
        }
      }
      const result = await ai.chat({ prompt: text, stream: false, conversationId: conversation.current });
      if (result.kind === 'read') append({ role: 'assistant', ...readResultToReply(result.read) }, owner);
      else append({ role: 'assistant', text: result.kind === 'answer' ? result.answer : result.clarification }, owner);
    },
    [ai, localReply, append, streamed],
  );

  const run = useCallback(
    async (question: Question) => {
      const owner = generation.current;
      busy.current = true;
      setThinking(true);
      try {
        await answer(question, owner);
      } catch {
        append({ role: 'assistant', text: t('errors.chat'), error: true }, owner);
      } finally {
        if (owner === generation.current) {
          busy.current = false;
          setThinking(false);
        }
      }
    },
    [answer, append],
  );

  const ask = useCallback(
    async (text: string, topic: AssistantTopic | null = null) => {
      const question = { text: text.trim(), topic };
      if (!question.text || busy.current) return;
      last.current = question;
      append({ role: 'user', text: question.text }, generation.current);
      await run(question);
    },
    [append, run],
  );

  const retryLast = useCallback(async () => {
    if (!last.current || busy.current) return;
    await run(last.current);
  }, [run]);

  return { messages, thinking, ask, retryLast, reset };
}
